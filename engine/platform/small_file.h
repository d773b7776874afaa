// The one reader of small files a person may write or point the programs
// at (an input script, settings.txt, Tarvola.cfg, the desktop's
// user-dirs.dirs, the window icon). It is opened without blocking and
// looked at first, so that a folder, a pipe or a device that would wait for
// input is refused at once instead of hanging, and its size is checked
// before anything is allocated.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

enum class SmallFileRead {
  kRead,
  kMissing,         // no such file (or a path through something not a folder)
  kCannotOpen,      // there, but not to be opened (errno says why)
  kNotRegularFile,  // a folder, a pipe, a socket, or a device that would block
  kTooLarge,        // more than maxBytes
  kReadFailed,      // an error while reading (errno says why)
};

struct SmallFileOptions {
  // Character devices that answer at once (/dev/null) are read as files.
  bool devices = true;
  // A larger file gives its first maxBytes bytes instead of kTooLarge.
  bool firstBytesOnly = false;
};

// text: the file's bytes when kRead (a file cut short while read is read as
// far as it goes); empty otherwise. errno holds the reason of kCannotOpen
// and kReadFailed.
SmallFileRead ReadSmallFile(const std::string& path, size_t maxBytes, std::string& text,
                            const SmallFileOptions& options = {});

// A text without the UTF-8 byte-order mark some editors put at its start.
std::string_view SkipByteOrderMark(std::string_view text);

}  // namespace platform
