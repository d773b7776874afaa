// Content names as the programs write them (".\common\waitmsg.stg") mapped
// to files in the content folder.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// Backslashes become slashes and a leading "./" goes; a relative name is
// looked up in the content folder (none set: the current folder).
std::string ContentPath(const std::string& name);
// The name as a relative path with slashes: ".\\stn001\\title.stg" gives
// "stn001/title.stg".
std::string ContentName(const std::string& name);
void SetContentDir(const std::string& dir);
const std::string& ContentDir();

// What keeps a content file from being read at all: "is missing", "is a
// folder, not a file", "is not a regular file", "cannot be read (REASON)";
// empty when it is a regular file that opens.
std::string ContentFileProblem(const std::string& path);
// Says on stderr, as the program's log, why a content file was not loaded:
// "PROGRAM: the KIND PATH PROBLEM", so that whoever replaced it can see why.
// The same line is said once a run.
void LogContentProblem(const char* kind, const std::string& path, const std::string& problem);
// A new run (platform Start) names every damaged file again.
void ForgetContentProblems();

// Mods: folders laid out like the content folder, holding only the files
// they replace. Later ones win over earlier ones; none set, every name is
// the game's own.
struct ContentMod {
  std::string name;  // as the player named it, for messages and the trace
  std::string dir;
};
void SetContentMods(std::vector<ContentMod> mods);
const std::vector<ContentMod>& ContentMods();

struct ContentFile {
  std::string path;  // the file to open
  std::string mod;   // the mod it comes from; empty: the game's own
};

// What a reader asks of a mod's file before it is taken instead of the
// game's own: empty when the reader can use it, else why not ("is 320 x 100;
// the game draws it 550 x 250").
using ContentCheck = std::function<std::string(const std::string& path)>;

// The file to open for a game name: the copy in the last mod that holds it,
// when check passes it, else the game's own (ContentPath). A mod's copy that
// cannot be used is named on stderr with its mod and the reason, once per
// run; the game's own file then stands in without a box of its own.
ContentFile ChooseContentFile(const std::string& name, const char* kind, const ContentCheck& check);

}  // namespace platform
