// Which mods a run plays: settings.txt's `mod = NAME` lines in the order
// written, folders of the data home, then --mod folders over them; a mod
// named but not there, or a name that is no plain folder name, is named and
// left out.
#include "game/frontend/mod_setting.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(ModSetting, SettingsInOrderThenTheCommandLineOverThem) {
  const std::string dir = testing_support::MakeScratchFolder("mod-setting");
  const std::string mods = dir + "/data/tarvola/mods";
  for (const char* name : {"alpha", "beta"}) fs::create_directories(mods + "/" + name);
  fs::create_directories(dir + "/mine/red-hero");
  const char* before = std::getenv("XDG_DATA_HOME");
  const std::string saved = before ? before : "";
  ::setenv("XDG_DATA_HOME", (dir + "/data").c_str(), 1);

  const TextSettings settings = ParseTextSettings(
      "mod = beta\nlanguage = en\nMOD = alpha\nmod = gone\nmod = ../alpha\n", "settings.txt");
  testing::internal::CaptureStderr();
  const std::vector<platform::ContentMod> chosen =
      ChooseMods({dir + "/mine/red-hero/", dir + "/nowhere"}, settings);
  const std::string said = testing::internal::GetCapturedStderr();

  ASSERT_EQ(chosen.size(), 3u);
  EXPECT_EQ(chosen[0].name, "beta");
  EXPECT_EQ(chosen[0].dir, mods + "/beta");
  EXPECT_EQ(chosen[1].name, "alpha");
  EXPECT_EQ(chosen[2].name, "red-hero");
  EXPECT_EQ(chosen[2].dir, dir + "/mine/red-hero/");
  EXPECT_NE(said.find("mod gone: " + mods + "/gone does not exist; the game plays without it"),
            std::string::npos)
      << said;
  EXPECT_NE(said.find("mod nowhere: " + dir + "/nowhere does not exist"), std::string::npos);
  EXPECT_NE(said.find("settings.txt:5: mod takes the name of a folder in " + mods +
                      ", not \"../alpha\" (ignored)"),
            std::string::npos)
      << said;

  if (before) {
    ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
  } else {
    ::unsetenv("XDG_DATA_HOME");
  }
  fs::remove_all(dir);
}

}  // namespace
