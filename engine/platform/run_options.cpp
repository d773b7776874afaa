#include "engine/platform/run_options.h"

#include <charconv>
#include <filesystem>

namespace platform {
namespace {

bool ParseNumber(const std::string& text, int64_t& value) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && value >= 0;
}

bool ParseSnapList(const std::string& text, std::set<uint64_t>& frames) {
  size_t start = 0;
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    int64_t frame = 0;
    if (!ParseNumber(text.substr(start, comma - start), frame) || frame < 1) return false;
    frames.insert(static_cast<uint64_t>(frame));
    start = comma + 1;
  }
  return true;
}

}  // namespace

bool ParseRunOptions(int argc, const char* const* argv, RunOptions& options, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = arg + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string text;
    if (arg == "--data") {
      if (!value(options.dataDir)) return false;
    } else if (arg == "--config-dir") {
      if (!value(options.configDir)) return false;
    } else if (arg == "--window") {
      options.windowed = true;
    } else if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--input") {
      if (!value(options.inputFile)) return false;
    } else if (arg == "--trace") {
      if (!value(options.traceFile)) return false;
    } else if (arg == "--snap") {
      if (!value(text)) return false;
      if (!ParseSnapList(text, options.snapFrames)) {
        error = "--snap takes a comma list of frame numbers from 1 up: " + text;
        return false;
      }
    } else if (arg == "--snap-dir") {
      if (!value(options.snapDir)) return false;
    } else if (arg == "--audio-out") {
      if (!value(options.audioOut)) return false;
    } else if (arg == "--max-frames") {
      if (!value(text)) return false;
      if (!ParseNumber(text, options.maxFrames)) {
        error = "--max-frames takes a whole number: " + text;
        return false;
      }
    } else if (arg.size() > 1 && arg[0] == '-') {
      error = "unknown option " + arg;
      return false;
    } else {
      options.positional.push_back(arg);
    }
  }
  return true;
}

std::string RunOptionsUsage(const std::string& programName) {
  return "usage: " + programName +
         " [--window] [--data DIR] [--config-dir DIR] [--headless] [--input FILE]\n"
         "       [--trace FILE] [--snap N,N,...] [--snap-dir DIR] [--audio-out FILE]\n"
         "       [--max-frames N]";
}

std::string ResolveDataDir(const RunOptions& options, const char* argv0) {
  if (!options.dataDir.empty()) return options.dataDir;
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec && argv0) exe = std::filesystem::absolute(argv0, ec);
  if (!ec) {
    auto beside = exe.parent_path() / "data";
    if (std::filesystem::is_directory(beside, ec)) return beside.string();
  }
  return ".";
}

}  // namespace platform
