#include "engine/platform/mod_lookup.h"

#include <dirent.h>
#include <limits.h>
#include <sys/stat.h>

#include <vector>

namespace platform {
namespace {

std::vector<std::string> SplitName(const std::string& name) {
  std::vector<std::string> parts;
  if (name.empty() || name[0] == '/') return {};
  size_t start = 0;
  while (start <= name.size()) {
    size_t slash = name.find('/', start);
    if (slash == std::string::npos) slash = name.size();
    std::string part = name.substr(start, slash - start);
    if (part.empty() || part == "." || part == "..") return {};
    parts.push_back(std::move(part));
    start = slash + 1;
  }
  return parts;
}

// The entry of folder whose name is part without regard to case: the exact
// spelling first, else the first of the others in byte order, so that the
// choice does not depend on the order the file system lists them in.
bool FindEntry(const std::string& folder, const std::string& part, std::string& entry) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return false;
  const std::string wanted = FoldCase(part);
  bool found = false;
  while (const dirent* each = ::readdir(dir)) {
    const std::string name = each->d_name;
    if (FoldCase(name) != wanted) continue;
    if (name == part) {
      entry = name;
      found = true;
      break;
    }
    if (!found || name < entry) entry = name;
    found = true;
  }
  ::closedir(dir);
  return found;
}

}  // namespace

std::string FoldCase(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

ModLookup FindInMod(const std::string& folder, const std::string& name, std::string& path,
                    std::string& problem) {
  const std::vector<std::string> parts = SplitName(name);
  if (parts.empty() || folder.empty()) return ModLookup::kAbsent;
  std::string at = folder;
  for (size_t i = 0; i < parts.size(); ++i) {
    std::string entry;
    if (!FindEntry(at, parts[i], entry)) return ModLookup::kAbsent;
    at += "/" + entry;
    const bool last = i + 1 == parts.size();
    if (at.size() >= PATH_MAX) {
      path = at;
      problem = "has a name too long to open";
      return ModLookup::kRefused;
    }
    struct stat info {};
    if (::lstat(at.c_str(), &info) != 0) return ModLookup::kAbsent;
    // A link could lead anywhere: a mod is taken only as the files it holds.
    const char* refused = nullptr;
    if (S_ISLNK(info.st_mode)) {
      refused = "is a symbolic link (a mod's files must be its own)";
    } else if (!last && !S_ISDIR(info.st_mode)) {
      refused = "is a file where the game's content has a folder";
    } else if (last && S_ISDIR(info.st_mode)) {
      refused = "is a folder, not a file";
    } else if (last && !S_ISREG(info.st_mode)) {
      refused = "is not a regular file";
    }
    if (refused) {
      path = at;
      problem = refused;
      return ModLookup::kRefused;
    }
  }
  path = at;
  return ModLookup::kFound;
}

}  // namespace platform
