// Key lines of the text settings: which are taken, which are named on
// standard error and ignored.
#include "game/frontend/key_settings.h"

#include <gtest/gtest.h>

#include "engine/platform/key_remap.h"

namespace {

TEST(KeySettings, TakesGameKeysAndNamesTheLinesItCannotUse) {
  testing::internal::CaptureStderr();
  const TextSettings settings = ParseTextSettings(
      "Ctrl = F\n"            // 1: fire on F
      "space = Left Shift\n"  // 2: game key names in any case
      "Jump = X\n"            // 3: no such game key
      "Enter = Flurb\n"       // 4: no such SDL key
      "language = en\n"       // 5: another setting, not ours to judge
      "Esc =\n",              // 6: no key at all
      "settings.txt");
  EXPECT_EQ(ApplyKeySettings(settings), 2);
  const std::string said = testing::internal::GetCapturedStderr();
  platform::ClearKeyRemaps();
  for (const char* line : {"settings.txt:3:", "settings.txt:4:", "settings.txt:6:"})
    EXPECT_NE(said.find(line), std::string::npos) << line << "\n" << said;
  for (const char* line : {"settings.txt:1:", "settings.txt:2:", "settings.txt:5:"})
    EXPECT_EQ(said.find(line), std::string::npos) << line << "\n" << said;
  EXPECT_NE(said.find("Jump"), std::string::npos);
  EXPECT_NE(said.find("Flurb"), std::string::npos);
}

}  // namespace
