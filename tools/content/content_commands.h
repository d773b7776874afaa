// The commands of tarvola-content, each with its --help text.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace content_tool {

struct Command {
  const char* name;
  const char* arguments;  // "NAME OUT.png"
  const char* summary;    // one line for the tool's --help
  const char* help;       // the command's --help
  size_t minArguments;
  size_t maxArguments;
  int (*run)(const std::vector<std::string>& arguments);  // the exit code
};

std::span<const Command> Commands();

// The sizes the game draws its pictures at, for the picture checks.
void UseGamePictureSizes();

}  // namespace content_tool
