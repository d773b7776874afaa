// Reading a small file (an input script, the desktop's user-dirs.dirs, the
// window icon) whole. It is opened without blocking and looked at first, so that a
// folder, a pipe with no writer or a device is refused at once instead of
// hanging, and its size is checked before anything is allocated.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

enum class SmallFileRead { kRead, kCannotOpen, kNotRegularFile, kTooLarge };

// text: the file's bytes when kRead (a file cut short while read is read as
// far as it goes); empty otherwise.
SmallFileRead ReadSmallFile(const std::string& path, size_t maxBytes, std::string& text);

}  // namespace platform
