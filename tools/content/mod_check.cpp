/*
 * Walks a mod folder and gathers a line for each thing the game would not take. CheckMod starts a
 * Walk at the root; Folder enters known subfolders by calling itself, passes regular files to File
 * and reports the rest on the spot. Paths are kept relative to the root, the form in which they
 * are compared with catalog names, and the root is put in front for disk access.
 */
#include "tools/content/mod_check.h"

#include <dirent.h>
#include <limits.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>

#include "engine/platform/mod_lookup.h"
#include "tools/content/content_catalog.h"
#include "tools/content/content_files.h"

namespace content_tool {
namespace {

// The game's folders, folded ("common", "stn001", ...), from the catalog.
bool IsContentFolder(const std::string& folded) {
  for (const CatalogEntry& entry : Catalog()) {
    const std::string name = platform::FoldCase(entry.name);
    // The slash must follow directly: "common" fits an entry "common/x", while "comm" does not. A
    // name of equal length is the entry itself, not its folder.
    if (name.size() > folded.size() && name.compare(0, folded.size(), folded) == 0 &&
        name[folded.size()] == '/') {
      return true;
    }
  }
  return false;
}

std::vector<std::string> Entries(const std::string& dir) {
  std::vector<std::string> names;
  DIR* folder = ::opendir(dir.c_str());
  if (!folder) return names;
  while (const dirent* each = ::readdir(folder)) {
    const std::string name = each->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(folder);
  // readdir promises no order; sorting makes the report repeatable and settles which of two
  // spellings File meets first.
  std::sort(names.begin(), names.end());
  return names;
}

struct Walk {
  std::string root;
  std::vector<std::string> problems;
  std::map<std::string, std::string> taken;  // folded name -> the spelling the game takes
  int files = 0;

  void Say(const std::string& relative, const std::string& problem) {
    problems.push_back(relative + ": " + problem);
  }

  void File(const std::string& relative) {
    // Unknown names and duplicates count as well; links, folders and special files don't reach
    // this.
    ++files;
    const CatalogEntry* entry = FindEntry(relative);
    if (!entry) {
      Say(relative, "the game opens no file of this name (nearest: " + NearestName(relative) + ")");
      return;
    }
    const std::string folded = platform::FoldCase(relative);
    if (const auto seen = taken.find(folded); seen != taken.end()) {
      Say(relative, "names the same file as " + seen->second + "; the game takes only one");
      return;
    }
    // Recorded before the content check, so a second spelling is reported even if this file has
    // problems.
    taken[folded] = relative;
    for (const std::string& problem : FileProblems(*entry, root + "/" + relative)) {
      Say(relative, problem);
    }
  }

  void Folder(const std::string& relative) {
    const std::string dir = relative.empty() ? root : root + "/" + relative;
    for (const std::string& name : Entries(dir)) {
      const std::string child = relative.empty() ? name : relative + "/" + name;
      const std::string path = root + "/" + child;
      // PATH_MAX includes the terminating null, so a path of exactly that length is already too
      // long.
      if (path.size() >= PATH_MAX) {
        Say(child, "has a name too long to open");
        continue;
      }
      struct stat info {};
      // lstat looks at the link itself, where stat would follow it out of the mod.
      if (::lstat(path.c_str(), &info) != 0) {
        Say(child, "cannot be looked at");
      } else if (S_ISLNK(info.st_mode)) {
        Say(child, "is a symbolic link; the game takes only a mod's own files and folders");
      } else if (S_ISDIR(info.st_mode)) {
        if (IsContentFolder(platform::FoldCase(child))) {
          Folder(child);
        } else if (FindEntry(child)) {
          Say(child, "is a folder where the game opens a file");
        } else {
          Say(child, "is a folder the game does not read");
        }
      } else if (!S_ISREG(info.st_mode)) {
        Say(child, "is not a regular file (a pipe, a device or a socket)");
      } else {
        File(child);
      }
    }
  }
};

}  // namespace

std::vector<std::string> CheckMod(const std::string& modDir, int& filesChecked) {
  Walk walk;
  walk.root = modDir;
  walk.Folder("");
  filesChecked = walk.files;
  return walk.problems;
}

}  // namespace content_tool
