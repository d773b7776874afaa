// Starting, waiting for and stopping the programs a scenario drives.
#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

namespace scenario {

struct Child {
  pid_t pid = -1;
};

// Starts argv[0] (looked up in PATH) with the current environment changed by
// env (an empty value removes the variable); stdout and stderr go to
// outputFile, or nowhere when it is empty. Descriptors opened without
// close-on-exec stay open in the child.
Child Spawn(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
            const std::string& outputFile);
// Waits up to timeoutMs for the child to end. True with its exit code (or
// 128 + signal) when it did.
bool WaitForExit(Child& child, int timeoutMs, int& exitCode);
// Ends the child (if still running) and reaps it.
void Stop(Child& child);
// Runs a command to its end and returns its stdout; exit code in exitCode.
std::string RunCapture(const std::vector<std::string>& argv,
                       const std::map<std::string, std::string>& env, int& exitCode);
bool OnPath(const std::string& program);
std::string ReadWholeFile(const std::string& path);

}  // namespace scenario
