/*
 * Runs the manual's example, the content tool and the game, and turns what they leave behind into
 * values a test can compare. The example's script is cut out of docs/MODDING.md and run on first
 * use; both accessors then read the one stored result. The frame helpers run the program and
 * search its trace, and the menu frame learnt on the way to the title is the base for the lobby's
 * key script.
 */
#include "tests/mods/mod_fixture.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/scratch_folder.h"
#include "tests/support/shell_command.h"

namespace mods_test {
namespace fs = std::filesystem;

namespace {

struct Example {
  std::string folder, output;
  int exitCode = -1;
  // The folder is red-hero inside the scratch folder, so removing its parent takes the script
  // along. The error code keeps a failed removal from throwing out of a destructor.
  ~Example() {
    std::error_code ignored;
    if (!folder.empty()) fs::remove_all(fs::path(folder).parent_path(), ignored);
  }
};

const Example& RunExample() {
  static const Example example = [] {
    Example made;
    const std::string folder = testing_support::MakeScratchFolder("worked-example");
    // With set -e the script stops at the first command that fails, and that command's status
    // becomes the exit code.
    std::ofstream(folder + "/example.sh") << "set -e\n" << ModdingShellBlock("worked example");
    // The tool as installed: on the PATH, finding the game's content itself.
    const testing_support::ShellResult run = testing_support::RunShell(
        "cd '" + folder + "' && PATH='" + TARVOLA_BUILD_DIR + "':\"$PATH\" sh example.sh");
    made.folder = folder + "/red-hero";
    made.output = run.output;
    made.exitCode = run.exitCode;
    return made;
  }();
  return example;
}

}  // namespace

std::string ModdingShellBlock(const std::string& marker) {
  std::ifstream in(std::string(TARVOLA_SOURCE_DIR) + "/docs/MODDING.md");
  std::stringstream text;
  text << in.rdbuf();
  const std::string doc = text.str();
  const std::string begin = "<!-- " + marker + ": begin -->\n```sh\n";
  const size_t start = doc.find(begin);
  // The closing fence belongs to the end marker, so the block keeps its last newline but no fence.
  const size_t end = doc.find("```\n<!-- " + marker + ": end -->");
  if (start == std::string::npos || end == std::string::npos || end < start) return "";
  return doc.substr(start + begin.size(), end - start - begin.size());
}

const std::string& WorkedExampleMod() { return RunExample().folder; }
const std::string& WorkedExampleOutput() { return RunExample().output; }

int RunTool(const std::string& args, std::string& output) {
  const testing_support::ShellResult run =
      testing_support::RunShell(std::string(TARVOLA_BUILD_DIR) + "/tarvola-content " + args);
  output = run.output;
  return run.exitCode;
}

// Without a title in the trace this returns -1 and leaves menuFrame as it was.
int64_t ModRun::TitleFrame(const std::string& program) {
  Run("--max-frames 3000", "0-3000 Space\n", program);
  const int title = Find("screen", "\"screen\":\"title\"");
  if (title < 0) return -1;
  const int64_t titleFrame = trace[static_cast<size_t>(title)].frame;
  menuFrame = titleFrame + shell_test::kTopMenuAfterTitle;
  return titleFrame;
}

std::string ModRun::ToTheTitle(int64_t title) const {
  return "0-" + std::to_string(title) + " Space\n";
}

std::string ModRun::ToTheLobby(int64_t menu) const {
  return shell_test::ToTheTopMenu(menu - shell_test::kTopMenuAfterTitle) +
         std::to_string(menu + 10) + " Enter\n";
}

int64_t ModRun::LobbyFrame(const std::string& program, const std::string& args) {
  // A known menuFrame is reused even for another program; set it to -1 first to have it measured
  // again.
  if (menuFrame < 0) TitleFrame(program);
  if (menuFrame < 0) return -1;
  Run(args + " --max-frames " + std::to_string(menuFrame + 100), ToTheLobby(menuFrame), program);
  for (const auto& line : All("scene")) {
    if (line.Number("scene") == 1) return line.frame;
  }
  return -1;
}

double ShareAt(const std::string& wav, double hertz, int64_t first, int64_t last) {
  std::ifstream in(wav, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::string bytes = text.str();
  const size_t data = bytes.find("data");
  if (data == std::string::npos || data + 8 > bytes.size()) return -1;
  const size_t begin = data + 8;
  const size_t rate = 44100;
  std::vector<double> left;
  // One frame is 44100 / 60 = 735 samples of 4 bytes, so frame 2 starts 5880 bytes in. Multiplying
  // by 4 last keeps the offset on a left sample.
  for (size_t at = begin + static_cast<size_t>(first) * rate / 60 * 4;
       at + 4 <= bytes.size() && at < begin + static_cast<size_t>(last) * rate / 60 * 4; at += 4) {
    int16_t sample = 0;
    std::memcpy(&sample, bytes.data() + at, 2);
    left.push_back(sample);
  }
  if (left.empty()) return -1;
  const double w = 2 * M_PI * hertz / rate, c = 2 * std::cos(w);
  double s1 = 0, s2 = 0, energy = 0;
  for (double x : left) {
    const double s0 = x + c * s1 - s2;
    s2 = s1;
    s1 = s0;
    energy += x * x;
  }
  const double power = s1 * s1 + s2 * s2 - c * s1 * s2;
  // A pure sine of amplitude A over N samples has power (AN/2)² and energy NA²/2, so its share is
  // about 1. Silence gives 0 instead of a division by zero.
  return energy > 0 ? power / (energy * static_cast<double>(left.size()) / 2) : 0;
}

}  // namespace mods_test
