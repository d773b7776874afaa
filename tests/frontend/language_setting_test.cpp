// The story's language: --lang, else the settings file beside Tarvola.cfg,
// else Korean; a value that names no language is said and ignored.
#include "game/frontend/language_setting.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/frontend/config.h"
#include "game/frontend/text_settings.h"
#include "tests/support/scratch_folder.h"

namespace {

TEST(LanguageSetting, CommandLineThenSettingsFileThenKorean) {
  struct Case {
    const char* commandLine;
    const char* file;  // null: no settings file
    StoryLanguage expected;
    const char* said;  // what standard error must hold; "" for nothing
  } cases[] = {
      {"", nullptr, StoryLanguage::kKorean, ""},
      {"en", nullptr, StoryLanguage::kEnglish, ""},
      {"", "language = en\n", StoryLanguage::kEnglish, ""},
      {"", "# story\nLanguage=ko\n", StoryLanguage::kKorean, ""},
      {"", "Ctrl = F\n", StoryLanguage::kKorean, ""},
      {"ko", "language = en\n", StoryLanguage::kKorean, ""},
      {"en", "language = fr\n", StoryLanguage::kEnglish, ""},
      {"", "\nlanguage = fr\n", StoryLanguage::kKorean,
       "settings.txt:2: language must be ko or en, not \"fr\" (ignored)\n"},
      {"", "language =\n", StoryLanguage::kKorean, "language must be ko or en, not \"\""},
  };
  const std::string folder = testing_support::MakeScratchFolder("language_setting");
  SetConfigFolder(folder);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.commandLine) + " / " + (c.file ? c.file : "no file"));
    std::filesystem::remove(TextSettingsPath());
    if (c.file) std::ofstream(TextSettingsPath()) << c.file;
    testing::internal::CaptureStderr();
    EXPECT_EQ(ChooseStoryLanguage(c.commandLine), c.expected);
    const std::string said = testing::internal::GetCapturedStderr();
    if (*c.said) {
      EXPECT_NE(said.find(c.said), std::string::npos) << said;
    } else {
      EXPECT_EQ(said, "");
    }
  }
  SetConfigFolder("");
}

}  // namespace
