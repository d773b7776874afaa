// The pictures folder as the desktop's user-dirs.dirs names it, and the
// screenshots' names.
#include "engine/platform/pictures_folder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/scratch_folder.h"

namespace {

TEST(PicturesFolder, FromTheUserDirsFile) {
  struct Case {
    const char* text;
    const char* folder;
  } cases[] = {
      {"XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "/home/ardeko/Pictures"},
      {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
       "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
       "/home/ardeko/Bilder"},
      {"XDG_PICTURES_DIR=\"/srv/shots\"\n", "/srv/shots"},
      {"  XDG_PICTURES_DIR=\"$HOME/a\"\nXDG_PICTURES_DIR=\"$HOME/b\"\n", "/home/ardeko/b"},
      // $HOME itself is the desktop's "no pictures folder".
      {"XDG_PICTURES_DIR=\"$HOME/\"\n", ""},
      {"XDG_PICTURES_DIR=\"relative\"\n", ""},
      {"XDG_PICTURES_DIR=\"$HOME/unclosed\n", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::PicturesFolderFromUserDirs(c.text, "/home/ardeko"), c.folder) << c.text;
  }
}

TEST(PicturesFolder, NamesByDateAndTimeAndNeverWritesOverOne) {
  std::tm time{};
  time.tm_year = 127;
  time.tm_mon = 0;
  time.tm_mday = 3;
  time.tm_hour = 17;
  time.tm_min = 15;
  EXPECT_EQ(platform::ScreenshotName(time, 1), "tarvola-2027-01-03-171500.png");
  EXPECT_EQ(platform::ScreenshotName(time, 3), "tarvola-2027-01-03-171500-3.png");
  const std::string folder = testing_support::MakeScratchFolder("pictures") + "/made/on/demand";
  std::string error;
  const std::string first = platform::CreateScreenshotFile(folder, error);
  ASSERT_FALSE(first.empty()) << error;
  std::ofstream(first) << "kept";
  const std::string second = platform::CreateScreenshotFile(folder, error);
  ASSERT_FALSE(second.empty()) << error;
  EXPECT_NE(first, second);
  std::ifstream in(first);
  std::string kept;
  in >> kept;
  EXPECT_EQ(kept, "kept");
}

}  // namespace
