// Where screenshots go: the user's pictures folder as the desktop's user
// folders name it (XDG_PICTURES_DIR in user-dirs.dirs), else ~/Pictures.
#pragma once

#include <ctime>
#include <set>
#include <string>
#include <string_view>

namespace platform {

// The folder from the text of a user-dirs.dirs file, read as the shell that
// xdg-user-dir sources it with reads it ($HOME expanded, quotes and
// backslash escapes taken away; the last assignment counts). "$HOME" alone
// names the home folder itself. Empty when the file names no absolute
// folder.
std::string PicturesFolderFromUserDirs(std::string_view text, const std::string& home);

// $XDG_CONFIG_HOME/user-dirs.dirs (or ~/.config/...) when it names one,
// else ~/Pictures. Empty when there is no home folder.
std::string PicturesFolder();

// "tarvola-2027-01-03-171500.png", and "-2", "-3" ... before ".png" for the
// later ones of the same second (copy 1 has no number).
std::string ScreenshotName(const std::tm& time, int copy);

// folder/name for the local time now, the first copy that is neither there
// already nor among taken (names chosen but not written yet); the folder is
// made when missing. The path, or empty with a reason.
std::string ChooseScreenshotPath(const std::string& folder, const std::set<std::string>& taken,
                                 std::string& error);

}  // namespace platform
