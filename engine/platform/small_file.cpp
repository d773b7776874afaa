#include "engine/platform/small_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace platform {
namespace {

// Reads up to size bytes; false (errno kept) on an error, EAGAIN included:
// a device with nothing to give now would make a blocking read wait.
bool ReadUpTo(int fd, std::string& text, size_t size) {
  text.resize(size);
  size_t got = 0;
  while (got < size) {
    const ssize_t n = ::read(fd, text.data() + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  text.resize(got);
  return true;
}

SmallFileRead Read(int fd, size_t maxBytes, std::string& text, const SmallFileOptions& options) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return SmallFileRead::kReadFailed;
  if (S_ISREG(info.st_mode)) {
    size_t size = static_cast<size_t>(info.st_size);
    if (static_cast<uint64_t>(info.st_size) > maxBytes) {
      if (!options.firstBytesOnly) return SmallFileRead::kTooLarge;
      size = maxBytes;
    }
    return ReadUpTo(fd, text, size) ? SmallFileRead::kRead : SmallFileRead::kReadFailed;
  }
  if (!S_ISCHR(info.st_mode) || !options.devices) return SmallFileRead::kNotRegularFile;
  // A device has no size: one byte more than allowed tells a larger one.
  if (!ReadUpTo(fd, text, maxBytes + 1)) {
    return errno == EAGAIN || errno == EWOULDBLOCK ? SmallFileRead::kNotRegularFile
                                                   : SmallFileRead::kReadFailed;
  }
  if (text.size() > maxBytes) {
    if (!options.firstBytesOnly) return SmallFileRead::kTooLarge;
    text.resize(maxBytes);
  }
  return SmallFileRead::kRead;
}

}  // namespace

SmallFileRead ReadSmallFile(const std::string& path, size_t maxBytes, std::string& text,
                            const SmallFileOptions& options) {
  text.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return SmallFileRead::kMissing;
    // A socket cannot be opened at all; it is no file to read either.
    return errno == ENXIO ? SmallFileRead::kNotRegularFile : SmallFileRead::kCannotOpen;
  }
  const SmallFileRead result = Read(fd, maxBytes, text, options);
  const int reason = errno;
  ::close(fd);
  if (result != SmallFileRead::kRead) text.clear();
  errno = reason;
  return result;
}

std::string_view SkipByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return text.substr(0, kMark.size()) == kMark ? text.substr(kMark.size()) : text;
}

}  // namespace platform
