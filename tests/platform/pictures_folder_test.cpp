// The pictures folder as the desktop's user-dirs.dirs names it, and the
// screenshots' names.
#include "engine/platform/pictures_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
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
      // Read as the shell that xdg-user-dir sources the file with (each
      // answer is what xdg-user-dir PICTURES prints): $HOME alone is the
      // home folder itself, escapes and quotes are taken away.
      {"XDG_PICTURES_DIR=\"$HOME\"\n", "/home/ardeko"},
      {"XDG_PICTURES_DIR=\"$HOME/\"\n", "/home/ardeko"},
      {"XDG_PICTURES_DIR=\"$HOME/My \\\"Shots\\\"\"\n", "/home/ardeko/My \"Shots\""},
      {"XDG_PICTURES_DIR=\"${HOME}/x\\\\y \\$z\"\n", "/home/ardeko/x\\y $z"},
      {"XDG_PICTURES_DIR='/srv/$HOME'\n", "/srv/$HOME"},
      {"XDG_PICTURES_DIR=$HOME/Bilder\\ 2 # comment\n", "/home/ardeko/Bilder 2"},
      {"XDG_PICTURES_DIR=\"$HOME/사진\"\n", "/home/ardeko/사진"},
      {"XDG_PICTURES_DIR=\"relative\"\n", ""},
      {"XDG_PICTURES_DIR=\"$HOME/unclosed\n", ""},
      {"XDG_PICTURES_DIR=\"/a\"\nXDG_PICTURES_DIR=\"$HOME/unclosed\n", "/a"},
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
  const std::string first = platform::ChooseScreenshotPath(folder, {}, error);
  ASSERT_FALSE(first.empty()) << error;
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_EQ(platform::ChooseScreenshotPath(folder, {}, error), first) << "nothing there yet";
  // A name queued but not written yet is taken as surely as a file.
  const std::string second = platform::ChooseScreenshotPath(folder, {first}, error);
  EXPECT_NE(second, first);
  std::ofstream(first) << "kept";
  EXPECT_EQ(platform::ChooseScreenshotPath(folder, {}, error), second);
}

}  // namespace
