// Running a command line through the shell, as a user would type it.
#pragma once

#include <string>

namespace testing_support {

struct ShellResult {
  int exitCode = -1;   // -1 when the command could not run or was killed
  std::string output;  // stdout and stderr together
};

ShellResult RunShell(const std::string& command);

}  // namespace testing_support
