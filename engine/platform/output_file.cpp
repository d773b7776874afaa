#include "engine/platform/output_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace platform {
std::string OutputWritePath(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return path;
  return path + ".part" + std::to_string(::getpid());
}

bool CommitOutput(const std::string& written, const std::string& path, std::string& error) {
  if (written == path) return true;
  if (std::rename(written.c_str(), path.c_str()) == 0) return true;
  std::remove(written.c_str());
  error = "cannot put " + path + " in place";
  return false;
}

void DiscardOutput(const std::string& written, const std::string& path) {
  if (written != path) std::remove(written.c_str());
}

}  // namespace platform
