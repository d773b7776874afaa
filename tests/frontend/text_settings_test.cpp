/*
 * Feeds small texts and files to the settings reader and checks both the entries that come back
 * and what is said on stderr. The first two tests parse strings directly, while the last goes
 * through ReadTextSettings with paths in a scratch folder. GetCapturedStderr has to end one
 * capture before the next begins, since gtest holds only one capture of a stream at a time.
 */
#include "game/frontend/text_settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/scratch_folder.h"

namespace {

TEST(TextSettings, ReadsNamesAndValuesSkippingCommentsAndBadLines) {
  testing::internal::CaptureStderr();
  const TextSettings settings = ParseTextSettings(
      "# keys\n"
      "  Ctrl = F   # fire on F\n"
      "\n"
      "no equals sign here\n"
      " = lonely value\n"
      "language=en\r\n"
      "LANGUAGE = ko\n"
      "Space =\n",
      "settings.txt");
  const std::string said = testing::internal::GetCapturedStderr();
  // Of the eight lines, 2, 6, 7 and 8 become entries. Both spellings of language are kept here;
  // the choice between them is made at lookup.
  ASSERT_EQ(settings.entries.size(), 4u);
  EXPECT_EQ(settings.entries[0].name, "Ctrl");
  EXPECT_EQ(settings.entries[0].value, "F");
  EXPECT_EQ(settings.entries[0].line, 2);
  // An empty value still makes an entry, unlike an empty name.
  EXPECT_EQ(settings.entries[3].value, "");
  EXPECT_NE(said.find("settings.txt:4:"), std::string::npos) << said;
  EXPECT_NE(said.find("settings.txt:5:"), std::string::npos) << said;
  // The last entry of a name wins, whatever its case.
  const TextSetting* language = FindTextSetting(settings, "language");
  ASSERT_NE(language, nullptr);
  EXPECT_EQ(language->value, "ko");
  EXPECT_EQ(FindTextSetting(settings, "Enter"), nullptr);
}

// Editors that save UTF-8 with a byte-order mark put it before the first
// name; it is no part of it.
TEST(TextSettings, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
  testing::internal::CaptureStderr();
  const TextSettings settings = ParseTextSettings(
      "\xEF\xBB\xBF"
      "Ctrl = F\nSpace = G\n",
      "s.txt");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  ASSERT_EQ(settings.entries.size(), 2u);
  EXPECT_EQ(settings.entries[0].name, "Ctrl");
  EXPECT_EQ(settings.entries[0].line, 1);
}

TEST(TextSettings, MissingFileIsQuietOtherFilesAreRefusedByName) {
  const std::string folder = testing_support::MakeScratchFolder("text_settings");
  testing::internal::CaptureStderr();
  EXPECT_TRUE(ReadTextSettings(folder + "/none.txt").entries.empty());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  testing::internal::CaptureStderr();
  EXPECT_TRUE(ReadTextSettings(folder).entries.empty());
  EXPECT_NE(testing::internal::GetCapturedStderr().find("not a regular file"), std::string::npos);

  const std::string big = folder + "/big.txt";
  // One byte over the limit. The temporary stream closes at the end of the statement, so the file
  // is complete before it is read. A text of # alone would give no entries anyway, so the message
  // is what proves the refusal.
  std::ofstream(big) << std::string(kTextSettingsMaxBytes + 1, '#');
  testing::internal::CaptureStderr();
  EXPECT_TRUE(ReadTextSettings(big).entries.empty());
  EXPECT_NE(testing::internal::GetCapturedStderr().find("larger than"), std::string::npos);

  // A device that reads at once is an empty file; nothing to say.
  testing::internal::CaptureStderr();
  EXPECT_TRUE(ReadTextSettings("/dev/null").entries.empty());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  const std::string good = folder + "/good.txt";
  std::ofstream(good) << "Enter = Return\n";
  EXPECT_EQ(ReadTextSettings(good).entries.size(), 1u);
}

}  // namespace
