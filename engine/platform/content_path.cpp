/*
 * Turns the names game code writes into file paths and chooses between the game's own file and a
 * mod's copy. ChooseContentFile walks the mods from last to first, and the first one not reported
 * absent settles the matter: its copy is taken or refused. Two sets remember what was logged;
 * SetContentMods empties one, ForgetContentProblems the other.
 */
#include "engine/platform/content_path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>

#include "engine/platform/mod_lookup.h"
#include "engine/platform/platform.h"

namespace platform {
namespace {
std::string contentDir;
std::vector<ContentMod> contentMods;
// The mod files already named as unusable: a screen entered again loads
// them again, and the log says it once a run.
std::set<std::string> refusedModFiles;
// The problems of the game's own files already named, for the same reason.
std::set<std::string> contentProblemsSaid;
}  // namespace

// "." is stored as empty so that ContentPath returns names without a "./" in front.
void SetContentDir(const std::string& dir) { contentDir = dir == "." ? "" : dir; }
const std::string& ContentDir() { return contentDir; }

std::string ContentName(const std::string& name) {
  std::string path = name;
  for (char& c : path) {
    // This has to precede the prefix loop, which looks for "./" only: ".\.\a.stg" becomes
    // "././a.stg", then "a.stg".
    if (c == '\\') c = '/';
  }
  while (path.rfind("./", 0) == 0) path.erase(0, 2);
  return path;
}

std::string ContentPath(const std::string& name) {
  const std::string path = ContentName(name);
  if (path.empty() || path[0] == '/' || contentDir.empty()) return path;
  return contentDir + "/" + path;
}

std::string ContentFileProblem(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    // ENOTDIR means a parent in the path is not a folder, so the file counts as missing too.
    return errno == ENOENT || errno == ENOTDIR
               ? "is missing"
               : std::string("cannot be read (") + std::strerror(errno) + ")";
  }
  if (S_ISDIR(info.st_mode)) return "is a folder, not a file";
  if (!S_ISREG(info.st_mode)) return "is not a regular file";
  // A trial open finds permission errors that stat does not; O_NONBLOCK keeps it from waiting on a
  // FIFO.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::string("cannot be read (") + std::strerror(errno) + ")";
  ::close(fd);
  return "";
}

void SetContentMods(std::vector<ContentMod> mods) {
  contentMods = std::move(mods);
  refusedModFiles.clear();
}
const std::vector<ContentMod>& ContentMods() { return contentMods; }

ContentFile ChooseContentFile(const std::string& name, const char* kind,
                              const ContentCheck& check) {
  const std::string relative = ContentName(name);
  for (auto mod = contentMods.rbegin(); mod != contentMods.rend(); ++mod) {
    std::string path, problem;
    const ModLookup found = FindInMod(mod->dir, relative, path, problem);
    if (found == ModLookup::kAbsent) continue;
    if (found == ModLookup::kFound) {
      if (const std::string refused = ContentFileProblem(path); !refused.empty()) {
        problem = refused;
      } else if (check) {
        problem = check(path);
      }
    }
    if (problem.empty()) return {path, mod->name};
    // Keyed by path alone, so a second, different reason for the same file is not logged.
    if (refusedModFiles.insert(path).second)
      LogLine("mod " + mod->name + ": the " + kind + " " + relative + " (" + path + ") " + problem +
              "; the game's own file is used instead");
    // A refused copy ends the search: older mods are not tried, even if they hold the name.
    break;
  }
  return {ContentPath(name), ""};
}

void LogContentProblem(const char* kind, const std::string& path, const std::string& problem) {
  // A screen entered again loads its files again: each is named once a run.
  const std::string line = std::string("the ") + kind + " " + path + " " + problem;
  if (contentProblemsSaid.insert(line).second) LogLine(line);
}

void ForgetContentProblems() { contentProblemsSaid.clear(); }

}  // namespace platform
