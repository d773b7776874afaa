#include "engine/platform/content_path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>

#include "engine/platform/platform.h"

namespace platform {
namespace {
std::string contentDir;
}

void SetContentDir(const std::string& dir) { contentDir = dir == "." ? "" : dir; }
const std::string& ContentDir() { return contentDir; }

std::string ContentPath(const std::string& name) {
  std::string path = name;
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  while (path.rfind("./", 0) == 0) path.erase(0, 2);
  if (path.empty() || path[0] == '/' || contentDir.empty()) return path;
  return contentDir + "/" + path;
}

std::string ContentFileProblem(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    return errno == ENOENT || errno == ENOTDIR
               ? "is missing"
               : std::string("cannot be read (") + std::strerror(errno) + ")";
  }
  if (S_ISDIR(info.st_mode)) return "is a folder, not a file";
  if (!S_ISREG(info.st_mode)) return "is not a regular file";
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::string("cannot be read (") + std::strerror(errno) + ")";
  ::close(fd);
  return "";
}

namespace {
std::set<std::string> contentProblemsSaid;
}

void LogContentProblem(const char* kind, const std::string& path, const std::string& problem) {
  // A screen entered again loads its files again: each is named once a run.
  const std::string line = std::string("the ") + kind + " " + path + " " + problem;
  if (contentProblemsSaid.insert(line).second) LogLine(line);
}

void ForgetContentProblems() { contentProblemsSaid.clear(); }

}  // namespace platform
