// The start-up look at the content folder, before any window or box: a
// folder that holds none of the game's content (missing, empty, a file) is
// named on stderr with the way to make the content.
#pragma once

#include <string>

// True when dir is a folder holding the game's fonts and common pictures
// folders. Otherwise prints "PROGRAM: ..." naming the folder and returns
// false. Damaged or missing single files are left to the screens that load
// them, which say so in their own boxes.
bool CheckContentFolder(const std::string& dir, const char* programName);
