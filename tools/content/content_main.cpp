// tarvola-content: the modders' tool. It lists the files the game opens,
// turns pictures into PNG files and back into a mod, checks a mod as the
// game will read it and writes the story's text for a writer to start from.
// Exit codes: 0 done, 1 a problem (named on stderr, or check's findings),
// 2 a bad command line.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/display/zgf_loader.h"
#include "engine/platform/run_options.h"
#include "engine/platform/version.h"
#include "tools/content/content_commands.h"
#include "tools/content/content_files.h"

namespace {

using content_tool::Command;

int Usage(FILE* out) {
  std::fputs(
      "usage: tarvola-content [--data DIR] COMMAND [ARGUMENT]...\n"
      "\n"
      "The modders' tool of Tarvola: what the game opens, and a mod checked as the game\n"
      "will read it.\n"
      "\n"
      "commands:\n",
      out);
  for (const Command& command : content_tool::Commands()) {
    std::fprintf(out, "  %-12s %s\n", command.name, command.summary);
  }
  std::fputs(
      "\n"
      "options:\n"
      "  --data DIR   the game's content folder (default: where the game finds it)\n"
      "  --help       this help; COMMAND --help tells one command\n"
      "  --version    the tool's version\n"
      "\n"
      "exit codes: 0 done, 1 a problem was found or a file could not be made, 2 a bad\n"
      "command line\n",
      out);
  return out == stdout ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  platform::RunOptions options;
  size_t at = 0;
  while (at < args.size() && args[at].rfind("--", 0) == 0) {
    if (args[at] == "--help") return Usage(stdout);
    if (args[at] == "--version") {
      std::printf("tarvola-content %s\n", platform::kProgramVersion);
      return 0;
    }
    if (args[at] == "--data" && at + 1 < args.size()) {
      options.dataDir = args[at + 1];
      at += 2;
      continue;
    }
    std::fprintf(stderr, "tarvola-content: unknown option %s\n", args[at].c_str());
    return Usage(stderr);
  }
  if (at >= args.size()) return Usage(stderr);
  content_tool::SetGameDataDir(platform::ResolveDataDir(options, argv[0]));
  content_tool::UseGamePictureSizes();
  const std::string name = args[at];
  const std::vector<std::string> rest(args.begin() + static_cast<long>(at) + 1, args.end());
  for (const Command& command : content_tool::Commands()) {
    if (name != command.name) continue;
    if (rest.size() == 1 && (rest[0] == "--help" || rest[0] == "-h")) {
      std::printf("usage: tarvola-content %s %s\n\n%s\n", command.name, command.arguments,
                  command.help);
      return 0;
    }
    if (rest.size() < command.minArguments || rest.size() > command.maxArguments) {
      std::fprintf(stderr, "tarvola-content: %s takes %s\nusage: tarvola-content %s %s\n",
                   command.name, command.arguments, command.name, command.arguments);
      return 2;
    }
    return command.run(rest);
  }
  std::fprintf(stderr, "tarvola-content: unknown command %s\n", name.c_str());
  return Usage(stderr);
}
