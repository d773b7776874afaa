// Content names as the programs write them (".\common\waitmsg.stg") mapped
// to files in the content folder.
#pragma once

#include <string>

namespace platform {

// Backslashes become slashes and a leading "./" goes; a relative name is
// looked up in the content folder (none set: the current folder).
std::string ContentPath(const std::string& name);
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

}  // namespace platform
