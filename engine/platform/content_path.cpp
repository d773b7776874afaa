/*
 * Keeps one global content folder and joins relative names to it with forward slashes; a folder of
 * "." is stored as empty, which leaves names unprefixed.
 */
#include "engine/platform/content_path.h"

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

}  // namespace platform
