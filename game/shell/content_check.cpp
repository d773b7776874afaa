/*
 * Checks that the content folder exists, is a folder and has the needed subfolders, stopping at
 * the first problem found. The problem text doubles as the result: empty means success.
 */
#include "game/shell/content_check.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// The folders every screen draws on: the fonts and the common pictures.
constexpr const char* kContentFolders[] = {"fonts", "common"};

bool IsFolder(const fs::path& path) {
  std::error_code error;
  // The error_code form does not throw; a failed query counts as no folder.
  return fs::is_directory(path, error);
}

}  // namespace

bool CheckContentFolder(const std::string& dir, const char* programName) {
  const fs::path folder = dir.empty() ? fs::path(".") : fs::path(dir);
  std::error_code error;
  // Made absolute for the message only, so "." is shown as a full path. The checks use the folder
  // as given.
  const fs::path shown = fs::absolute(folder, error).lexically_normal();
  const std::string name = error ? folder.string() : shown.string();
  std::string problem;
  if (!fs::exists(folder, error)) {
    problem = "does not exist";
  } else if (!IsFolder(folder)) {
    problem = "is not a folder";
  } else {
    for (const char* sub : kContentFolders) {
      if (!IsFolder(folder / sub)) {
        // The first word is tested below to choose the --mod hint, so rewording it would lose the
        // hint.
        problem = std::string("holds no game content (no ") + sub + "/ folder)";
        break;
      }
    }
  }
  if (problem.empty()) return true;
  std::fprintf(stderr,
               "%s: the content folder %s %s; scripts/build.sh makes the content in build/data "
               "(scripts/run builds and plays)\n",
               programName, name.c_str(), problem.c_str());
  // A folder of a few changed files is a mod, not the content.
  if (problem.starts_with("holds")) {
    std::fprintf(stderr,
                 "%s: to play a folder of changed files over the game's own, name it with "
                 "--mod DIR instead of --data\n",
                 programName);
  }
  return false;
}
