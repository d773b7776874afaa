/*
 * Turns the command line into RunOptions in two passes: ParseRunOptions knows the options of all
 * programs, then ParseCommandLine refuses those that the given ProgramArguments does not take.
 * ParseCommandLine also prints errors, help and version, and makes the snapshot folder, so a true
 * result means that the run can go ahead. The usage text is put together from the same
 * ProgramArguments, so it lists the language, assist and mod options just where they are accepted.
 * ResolveDataDir is a separate step that picks the content folder from the parsed options.
 */
#include "engine/platform/run_options.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <utility>

#include "engine/platform/version.h"

namespace platform {
namespace {

// The whole text must be a number: "12x" stops short of the end, a value too large for 64 bits
// sets ec, and "-5" parses but fails the sign test. A leading "+" or space is refused as well.
bool ParseNumber(const std::string& text, int64_t& value) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && value >= 0;
}

bool ParseSnapList(const std::string& text, std::set<uint64_t>& frames) {
  size_t start = 0;
  // The loop also runs when start equals the size, so "3," yields an empty last piece and is
  // refused. "3,10" gives 3, then 10, and ends with start at 5. Frames ahead of a bad piece stay
  // in the set, and repeated ones count once.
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

// One line of the usage per option.
constexpr const char* kOptionLines[] = {
    "  --data DIR        content folder (default: data/ or ../share/tarvola by the program, "
    "else .)",
    "  --config-dir DIR  folder of Tarvola.cfg and settings.txt (default: "
    "$XDG_CONFIG_HOME/QUORATH/Tarvola)",
    "  --window          a window instead of the full screen",
    "  --headless        no window and no sound device; a virtual clock (tests)",
    "  --input FILE      scripted keys and joystick, one rule a line",
    "  --record FILE     write the input read, and where each wait ended, as a script",
    "  --trace FILE      log of the run's events, one JSON object a line",
    "  --snap N,N,...    frames to save as PNG pictures (1 is the first frame shown)",
    "  --snap-dir DIR    folder of the pictures (made when missing; default: the current folder)",
    "  --audio-out FILE  WAV file of everything the mixer played",
    "  --max-frames N    end the run after N frames",
    "  --version         print the program's name and version",
    "  --help, -h        print this help",
};

// "ko or en".
std::string LanguageList(const ProgramArguments& program) {
  std::string list;
  for (size_t i = 0; i < program.languages.size(); ++i) {
    // Three names come out as "ko, en or ja": only the last one is joined with "or".
    if (i > 0) list += i + 1 == program.languages.size() ? " or " : ", ";
    list += program.languages[i];
  }
  return list;
}

// The name must match exactly, case included; a program with an empty list takes no language.
bool TakesLanguage(const ProgramArguments& program, const std::string& language) {
  for (const char* name : program.languages) {
    if (language == name) return true;
  }
  return false;
}

}  // namespace

// Fills options as it goes and stops at the first mistake, so after false they may be partly set.
// When an option is repeated the last value wins, except that --snap adds frames and --mod adds
// folders in the order given.
bool ParseRunOptions(int argc, const char* const* argv, RunOptions& options, std::string& error) {
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // A value is the next argument; an option in its place means the value
    // was forgotten.
    auto value = [&](std::string& out) {
      // Only a leading "--" counts as a forgotten value. A value such as "-5" is taken here and
      // left to the option's own check; a folder whose name starts with two dashes can be given as
      // "./--name".
      if (i + 1 >= argc || std::string(argv[i + 1]).rfind("--", 0) == 0) {
        error = arg + " needs a value";
        return false;
      }
      // Advancing i here makes the loop step over the value, so it is not read as an argument of
      // its own.
      out = argv[++i];
      if (out.empty()) {
        error = arg + " needs a value that is not empty";
        return false;
      }
      return true;
    };
    std::string text;
    if (optionsEnded) {
      options.positional.push_back(arg);
    } else if (arg == "--") {
      // From here on even "--help" is a positional argument.
      optionsEnded = true;
    } else if (arg == "--data") {
      if (!value(options.dataDir)) return false;
    } else if (arg == "--config-dir") {
      if (!value(options.configDir)) return false;
    } else if (arg == "--assist") {
      options.assist = true;
    } else if (arg == "--window") {
      options.windowed = true;
    } else if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--input") {
      if (!value(options.inputFile)) return false;
    } else if (arg == "--record") {
      if (!value(options.recordFile)) return false;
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
      // A run always shows its first frame, so 0 would still show one.
      if (!ParseNumber(text, options.maxFrames) || options.maxFrames < 1) {
        error = "--max-frames takes a whole number from 1 up: " + text;
        return false;
      }
    } else if (arg == "--lang") {
      if (!value(options.language)) return false;
    } else if (arg == "--mod") {
      if (!value(text)) return false;
      options.mods.push_back(text);
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--version") {
      // A lone "-" is not an option and falls through to the positional arguments.
      options.version = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      error = "unknown option " + arg;
      return false;
    } else {
      options.positional.push_back(arg);
    }
  }
  return true;
}

std::string RunOptionsUsage(const ProgramArguments& program) {
  std::string usage = std::string("usage: ") + program.name + " [OPTION]...";
  if (program.positionalUsage && *program.positionalUsage) {
    usage += std::string(" ") + program.positionalUsage;
  }
  usage += "\n";
  // --lang stands with the options that shape a run, before --version.
  std::string language;
  if (!program.languages.empty()) {
    language = "  --lang LANG       the story's language: " + LanguageList(program) +
               " (default: from the locale, else " + program.languages[0] + ")\n";
  }
  if (program.takesAssist) {
    language += "  --assist          easier fights (as assist = on in settings.txt)\n";
  }
  // --mod likewise, after --lang.
  if (program.takesMods) {
    language +=
        "  --mod DIR         a mod: a folder of content files played over the game's own\n"
        "                    (again for more mods; a later one wins)\n";
  }
  for (const char* line : kOptionLines) {
    // The exchange hands over the collected lines and leaves the string empty, so the return below
    // adds them only if no line started with "  --version".
    if (std::string_view(line).starts_with("  --version")) usage += std::exchange(language, "");
    usage += std::string(line) + "\n";
  }
  return usage + language;
}

std::string HelpText(const ProgramArguments& program) {
  std::string text;
  if (program.description && *program.description) {
    text += std::string(program.description) + "\n\n";
  }
  text += RunOptionsUsage(program);
  if (!program.keys.empty()) {
    text += "\nkeys:\n";
    for (const char* line : program.keys) text += std::string("  ") + line + "\n";
  }
  return text;
}

std::string VersionLine(const ProgramArguments& program) {
  return std::string(program.name) + " " + kProgramVersion;
}

// False means the program should exit with exitCode: 2 for a bad command line, 1 when the snapshot
// folder cannot be made, 0 after help or version. On true, exitCode is left untouched.
bool ParseCommandLine(int argc, const char* const* argv, const ProgramArguments& program,
                      RunOptions& options, int& exitCode) {
  std::string error;
  if (ParseRunOptions(argc, argv, options, error)) {
    if (options.positional.size() > program.maxPositional) {
      // Names the first argument too many: with maxPositional 1 and arguments a and b, that is b.
      // The size test above makes the index valid.
      error = "unexpected argument " + options.positional[program.maxPositional];
    } else if (!options.mods.empty() && !program.takesMods) {
      // Worded like a truly unknown option, since this program's usage does not list it either.
      error = "unknown option --mod";
    } else if (!options.language.empty() && !TakesLanguage(program, options.language)) {
      error = program.languages.empty()
                  ? "unknown option --lang"
                  : "--lang takes " + LanguageList(program) + ": " + options.language;
    } else if (options.assist && !program.takesAssist) {
      error = "unknown option --assist";
    }
  }
  // Errors come before help, so "--help" next to a mistaken option prints the error and the usage
  // on stderr.
  if (!error.empty()) {
    std::fprintf(stderr, "%s: %s\n%s", program.name, error.c_str(),
                 RunOptionsUsage(program).c_str());
    exitCode = 2;
    return false;
  }
  if (options.help || options.version) {
    // Help wins when both are asked for. VersionLine has no line end of its own, so one is added
    // here.
    const std::string text = options.help ? HelpText(program) : VersionLine(program) + "\n";
    std::fputs(text.c_str(), stdout);
    exitCode = 0;
    return false;
  }
  // Snapshots need their folder; make it now rather than lose every picture.
  std::error_code ec;
  std::filesystem::create_directories(options.snapDir, ec);
  std::error_code notFolder;
  // A path that already exists need not set ec, so it is also checked to be a folder; this is
  // where a plain file of that name is caught.
  if (ec || !std::filesystem::is_directory(options.snapDir, notFolder)) {
    std::fprintf(stderr, "%s: cannot make the snapshot folder %s: %s\n", program.name,
                 options.snapDir.c_str(),
                 ec ? ec.message().c_str() : "a file of that name is in the way");
    exitCode = 1;
    return false;
  }
  return true;
}

// A folder given with --data is returned as it is, without checking that it exists. Otherwise the
// places by the program are tried, and the current folder is the last resort.
std::string ResolveDataDir(const RunOptions& options, const char* argv0) {
  if (!options.dataDir.empty()) return options.dataDir;
  std::error_code ec;
  // On Linux this link names the running program's file, whatever argv[0] says. Where it cannot be
  // read, argv[0] is used, and a successful absolute() clears ec again.
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec && argv0) exe = std::filesystem::absolute(argv0, ec);
  if (!ec) {
    // The build tree keeps data/ beside the programs; an installed program
    // in PREFIX/bin reads PREFIX/share/tarvola.
    const std::filesystem::path folder = exe.parent_path();
    // For /opt/game/bin/prog this tries /opt/game/bin/data, then /opt/game/share/tarvola. An error
    // while looking counts as no folder there.
    for (const auto& candidate : {folder / "data", folder.parent_path() / "share" / "tarvola"}) {
      if (std::filesystem::is_directory(candidate, ec)) return candidate.string();
    }
  }
  return ".";
}

}  // namespace platform
