// Content names as the programs write them (".\common\waitmsg.stg") mapped
// to files in the content folder.
#pragma once

#include <string>

namespace platform {

// Backslashes become slashes and a leading "./" goes; a relative name is
// looked up in the content folder (none set: the current folder).
std::string ContentPath(const std::string& name);
void SetContentDir(const std::string& dir);
const std::string& ContentDir();

}  // namespace platform
