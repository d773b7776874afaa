// Files a run writes for whoever started it (snapshots, recorded sound).
// A regular file, or one not there yet, is written under a temporary name
// beside it and renamed into place once complete, so a failed write leaves
// no partial file; anything else (a device such as /dev/full, a pipe) is
// written directly, never replaced.
#pragma once

#include <string>

namespace platform {

// Where to write the contents of path: a temporary name beside it, or path
// itself when it names something other than a regular file.
std::string OutputWritePath(const std::string& path);
// Puts a completely written file in place. False (with error naming path)
// when the rename fails; the temporary file is removed then.
bool CommitOutput(const std::string& written, const std::string& path, std::string& error);
// Removes what a failed write left under its temporary name.
void DiscardOutput(const std::string& written, const std::string& path);

}  // namespace platform
