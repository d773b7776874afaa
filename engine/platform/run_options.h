// The command line shared by the game programs and the viewer.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace platform {

struct RunOptions {
  std::string dataDir;    // --data; empty: data/ beside the executable, else "."
  std::string configDir;  // --config-dir; empty: the default settings folder
  bool windowed = false;  // --window
  bool headless = false;  // --headless
  std::string inputFile;  // --input
  std::string traceFile;  // --trace
  std::set<uint64_t> snapFrames;  // --snap
  std::string snapDir = ".";      // --snap-dir
  std::string audioOut;           // --audio-out
  int64_t maxFrames = -1;         // --max-frames; -1: no limit
  std::vector<std::string> positional;  // arguments that are not options
};

// Parses argv[1..]. On a bad argument returns false with a one-line reason.
bool ParseRunOptions(int argc, const char* const* argv, RunOptions& options, std::string& error);

// The usage text for --help and errors.
std::string RunOptionsUsage(const std::string& programName);

// The folder the content is read from: --data, else data/ beside the
// executable when it exists, else the current folder.
std::string ResolveDataDir(const RunOptions& options, const char* argv0);

}  // namespace platform
