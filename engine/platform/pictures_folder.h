// Where screenshots go: the user's pictures folder as the desktop's user
// folders name it (XDG_PICTURES_DIR in user-dirs.dirs), else ~/Pictures.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace platform {

// The folder from the text of a user-dirs.dirs file, "$HOME/" expanded:
// empty when the file names none (or names $HOME itself, which is how the
// desktop says "no such folder").
std::string PicturesFolderFromUserDirs(std::string_view text, const std::string& home);

// $XDG_CONFIG_HOME/user-dirs.dirs (or ~/.config/...) when it names one,
// else ~/Pictures. Empty when there is no home folder.
std::string PicturesFolder();

// "tarvola-2027-01-03-171500.png", and "-2", "-3" ... before ".png" for the
// later ones of the same second (copy 1 has no number).
std::string ScreenshotName(const std::tm& time, int copy);

// Makes a new file folder/name for the local time now, never one that is
// there already. The path, or empty with a reason.
std::string CreateScreenshotFile(const std::string& folder, std::string& error);

}  // namespace platform
