// The command line shared by the game programs and the viewer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace platform {

struct RunOptions {
  std::string dataDir;                  // --data; empty: data/ beside the executable, else "."
  std::string configDir;                // --config-dir; empty: the default settings folder
  bool windowed = false;                // --window
  bool headless = false;                // --headless
  std::string inputFile;                // --input
  std::string recordFile;               // --record
  std::string traceFile;                // --trace
  std::set<uint64_t> snapFrames;        // --snap
  std::string snapDir = ".";            // --snap-dir
  std::string audioOut;                 // --audio-out
  int64_t maxFrames = -1;               // --max-frames; -1: no limit
  std::string language;                 // --lang; empty: not given
  bool assist = false;                  // --assist (the game programs)
  std::vector<std::string> mods;        // --mod, in the order given
  bool help = false;                    // --help, -h
  bool version = false;                 // --version
  std::vector<std::string> positional;  // arguments that are not options
};

// Parses argv[1..]. On a bad argument returns false with a one-line reason.
// "--" ends the options: every later argument is positional.
bool ParseRunOptions(int argc, const char* const* argv, RunOptions& options, std::string& error);

// What one program takes besides the shared options.
struct ProgramArguments {
  const char* name;                  // "tarvola", "ZGFView"
  const char* positionalUsage = "";  // "[FILE]" for the viewer
  size_t maxPositional = 0;
  const char* description = "";            // what the program is, the first line of --help
  std::span<const char* const> keys = {};  // its keys, one line each, the end of --help
  // The values --lang takes, the default first; none: no --lang.
  std::span<const char* const> languages = {};
  // Whether --assist (the game's easier fights) is taken.
  bool takesAssist = false;
  bool takesMods = false;  // --mod DIR
};

// The usage text: one line per option, after a bad argument.
std::string RunOptionsUsage(const ProgramArguments& program);
// The answer to --help: the description, the usage, then the keys.
std::string HelpText(const ProgramArguments& program);
// "NAME VERSION", the answer to --version.
std::string VersionLine(const ProgramArguments& program);

// Reads the whole command line of a program. True when the program should
// run; otherwise it must end at once with exitCode: 0 after --help or
// --version (printed on stdout), 2 after a bad argument (one line naming it,
// then the usage, on stderr), 1 when the snapshot folder cannot be made.
bool ParseCommandLine(int argc, const char* const* argv, const ProgramArguments& program,
                      RunOptions& options, int& exitCode);

// The folder the content is read from: --data, else data/ beside the
// executable when it exists, else ../share/tarvola from the executable's
// folder (an installed program), else the current folder.
std::string ResolveDataDir(const RunOptions& options, const char* argv0);

}  // namespace platform
