// The story's language: --lang, else the settings file beside Tarvola.cfg,
// else Korean; a value that names no language is said and ignored.
#include "game/frontend/language_setting.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/frontend/config.h"
#include "game/frontend/locale_language.h"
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
      // A bad line is ignored as it says: the good line before it still holds.
      {"", "language = en\nlanguage = fr\n", StoryLanguage::kEnglish,
       "settings.txt:2: language must be ko or en, not \"fr\" (ignored)\n"},
      {"", "language = en\nlanguage = ko\n", StoryLanguage::kKorean, ""},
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

TEST(LanguageSetting, TheLocaleTellsTheLanguageAsLcAllThenLcMessagesThenLang) {
  constexpr StoryLanguage ko = StoryLanguage::kKorean, en = StoryLanguage::kEnglish;
  struct Case {
    const char* lcAll;  // null: not set
    const char* lcMessages;
    const char* lang;
    StoryLanguage expected;
  } cases[] = {
      {nullptr, nullptr, nullptr, ko},
      {nullptr, nullptr, "en_US.UTF-8", en},
      {nullptr, nullptr, "de_DE.UTF-8", en},
      {nullptr, nullptr, "en", en},
      {nullptr, nullptr, "ko_KR.UTF-8", ko},
      {nullptr, nullptr, "ko_KR.eucKR", ko},
      {nullptr, nullptr, "ko", ko},
      {nullptr, nullptr, "kok_IN", en},  // Konkani, not Korean
      {nullptr, nullptr, "C", ko},
      {nullptr, nullptr, "C.UTF-8", ko},
      {nullptr, nullptr, "POSIX", ko},
      {nullptr, nullptr, "", ko},
      {"ko_KR.UTF-8", nullptr, "en_US.UTF-8", ko},
      {"en_GB.UTF-8", "ko_KR.UTF-8", "ko_KR.UTF-8", en},
      {"", "en_US.UTF-8", "ko_KR.UTF-8", en},  // empty counts as not set
      {nullptr, "ko_KR.UTF-8", "en_US.UTF-8", ko},
      {"C", nullptr, "en_US.UTF-8", ko},  // the first one set decides
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lcAll ? c.lcAll : "-") + " / " +
                 (c.lcMessages ? c.lcMessages : "-") + " / " + (c.lang ? c.lang : "-"));
    EXPECT_EQ(StoryLanguageOfLocale(c.lcAll, c.lcMessages, c.lang), c.expected);
  }
}

// The locale comes last: after --lang and after a good settings line; a bad
// settings line leaves it to the locale.
TEST(LanguageSetting, CommandLineAndSettingsWinOverTheLocale) {
  struct Case {
    const char* commandLine;
    const char* file;
    StoryLanguage expected;
  } cases[] = {
      {"", "", StoryLanguage::kEnglish},
      {"ko", "", StoryLanguage::kKorean},
      {"", "language = ko\n", StoryLanguage::kKorean},
      {"", "language = fr\n", StoryLanguage::kEnglish},
  };
  setenv("LANG", "en_US.UTF-8", 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.commandLine) + " / " + c.file);
    testing::internal::CaptureStderr();
    EXPECT_EQ(ChooseStoryLanguage(c.commandLine, ParseTextSettings(c.file, "settings.txt")),
              c.expected);
    testing::internal::GetCapturedStderr();
  }
  setenv("LANG", "C.UTF-8", 1);
}

}  // namespace
