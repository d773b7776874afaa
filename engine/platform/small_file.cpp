#include "engine/platform/small_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>

namespace platform {

SmallFileRead ReadSmallFile(const std::string& path, size_t maxBytes, std::string& text) {
  text.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return SmallFileRead::kCannotOpen;
  struct stat info {};
  SmallFileRead result = SmallFileRead::kRead;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    result = SmallFileRead::kNotRegularFile;
  } else if (static_cast<uint64_t>(info.st_size) > maxBytes) {
    result = SmallFileRead::kTooLarge;
  } else {
    text.resize(static_cast<size_t>(info.st_size));
    size_t got = 0;
    while (got < text.size()) {
      const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    text.resize(got);
  }
  ::close(fd);
  return result;
}

}  // namespace platform
