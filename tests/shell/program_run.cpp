/*
 * Builds a shell command line for the game, runs it to completion, then loads what it left in the
 * scratch folder so that tests can query it. Run wraps RunBare and refreshes `trace`; RunBare
 * alone refreshes only `out` and `err`. Find and All search that loaded trace, while Snapshot and
 * ConfigBytes read their files on each call, so all of them describe the latest run. The free
 * functions build scripts and configuration bytes, and compare pictures with snapshots.
 */
#include "tests/shell/program_run.h"

#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "tests/support/png_pixels.h"
#include "tests/support/scratch_folder.h"
#include "tools/zgf/zgf_writer.h"

namespace shell_test {
namespace fs = std::filesystem;

void ProgramRun::SetUp() {
  dir = testing_support::MakeScratchFolder("shell");
  configDir = dir / "config" / "QUORATH" / "Tarvola";
}

void ProgramRun::TearDown() {
  // A failed test keeps its folder, so its trace, output and snapshots can still be looked at.
  if (!HasFailure()) fs::remove_all(dir);
}

std::string ProgramRun::ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

int ProgramRun::RunBare(const std::string& program, const std::string& args) {
  // The redirections bind to the program, the last command, not to what `shellPrefix` runs before
  // it.
  const std::string command = shellPrefix + std::string(TARVOLA_BUILD_DIR) + "/" + program + " " +
                              args + " >" + (dir / "stdout.txt").string() + " 2>" +
                              (dir / "stderr.txt").string();
  const int status = std::system(command.c_str());
  out = ReadFile(dir / "stdout.txt");
  err = ReadFile(dir / "stderr.txt");
  // -1 means the shell did not exit normally, so it cannot be mistaken for an exit code.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int ProgramRun::Run(const std::string& args, const std::string& script,
                    const std::string& program) {
  // The temporary stream closes at the end of this statement, so the script is on disk before the
  // program starts.
  std::ofstream(dir / "input.txt") << script;
  std::string all = "--headless --input " + (dir / "input.txt").string() + " --trace " +
                    (dir / "trace.jsonl").string() + " --snap-dir " + (dir / "snaps").string() +
                    " --data " + TARVOLA_DATA_DIR;
  if (args.find("--config-dir") == std::string::npos) all += " --config-dir " + configDir.string();
  const int code = RunBare(program, all + " " + args);
  trace = testing_support::ReadTraceLines((dir / "trace.jsonl").string());
  return code;
}

int ProgramRun::Find(const std::string& event, const std::string& contains, int from) const {
  // A negative `from`, such as the -1 of an earlier Find without a match, searches from the start.
  for (size_t i = static_cast<size_t>(std::max(from, 0)); i < trace.size(); ++i) {
    if (trace[i].event == event &&
        (contains.empty() || trace[i].text.find(contains) != std::string::npos)) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

std::vector<TraceLine> ProgramRun::All(const std::string& event,
                                       const std::string& contains) const {
  std::vector<TraceLine> found;
  for (const auto& t : trace) {
    if (t.event == event && (contains.empty() || t.text.find(contains) != std::string::npos)) {
      found.push_back(t);
    }
  }
  return found;
}

std::vector<uint16_t> ProgramRun::Snapshot(uint64_t frame) const {
  char name[32];
  // Six digits, zero-padded: frame 85 is read from frame-000085.png.
  std::snprintf(name, sizeof name, "frame-%06llu.png", static_cast<unsigned long long>(frame));
  const fs::path path = dir / "snaps" / name;
  int width = 0, height = 0;
  std::vector<uint16_t> pixels = testing_support::ReadPngAsRgb565(path.string(), width, height);
  if (pixels.empty()) {
    ADD_FAILURE() << "no snapshot " << path;
    return pixels;
  }
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 480);
  return pixels;
}

std::vector<uint8_t> ProgramRun::ConfigBytes() const {
  const std::string bytes = ReadFile(configDir / "Tarvola.cfg");
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

void ProgramRun::WriteConfig(int32_t volume, int32_t slowdown, int32_t joystick) const {
  fs::create_directories(configDir);
  const auto bytes = ConfigFile(volume, slowdown, joystick);
  std::ofstream(configDir / "Tarvola.cfg", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// Three 4-byte fields, 12 bytes in this order whatever the host's byte order: a volume of 300
// (0x12C) becomes 2C 01 00 00.
std::vector<uint8_t> ConfigFile(int32_t volume, int32_t slowdown, int32_t joystick) {
  std::vector<uint8_t> bytes;
  for (int32_t v : {volume, slowdown, joystick}) {
    for (int b = 0; b < 4; ++b)
      bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * b)));
  }
  return bytes;
}

std::string ScriptLine(int64_t first, int64_t last, const std::string& keys) {
  return std::to_string(first) + "-" + std::to_string(last) + " " + keys + "\n";
}

std::string ScriptLine(int64_t frame, const std::string& keys) {
  return std::to_string(frame) + " " + keys + "\n";
}

// For title 8 this gives "0-8 Space" and "10 Space": frame 9 has no key, which makes the second
// Space a new press.
std::string ToTheTopMenu(int64_t title) {
  return ScriptLine(0, title, "Space") + ScriptLine(title + kTopMenuAfterTitle, "Space");
}

bool ProgramBuilt(const std::string& program) {
  return fs::exists(fs::path(TARVOLA_BUILD_DIR) / program);
}

// googletest accepts only letters, digits and underscores in a parameterized test's name.
std::string ProgramTestName(std::string program) {
  for (char& c : program) {
    if (c == '-') c = '_';
  }
  return program;
}

// The source rectangle is half-open: columns 0 to 50 placed at x 504 cover screen columns 504 to
// 553. It must lie inside the picture, and its placement inside the screen, since the pixel
// indexes are computed directly from both.
bool ShowsKeyedPicture(const std::vector<uint16_t>& frame, const std::string& pictureFile, int left,
                       int top, int right, int bottom, int x, int y) {
  zgf::Picture picture;
  std::string error;
  const std::string path = pictureFile.starts_with("/")
                               ? pictureFile
                               : std::string(TARVOLA_DATA_DIR) + "/" + pictureFile;
  if (!zgf::Read(path, picture, error)) {
    ADD_FAILURE() << error;
    return false;
  }
  // An empty result from Snapshot ends here, before any pixel is indexed.
  if (frame.size() != 640u * 480u) return false;
  int opaque = 0;
  for (int row = top; row < bottom; ++row) {
    for (int column = left; column < right; ++column) {
      const uint16_t p = picture.pixels[static_cast<size_t>(row) * picture.width + column];
      if (p == 0) continue;
      ++opaque;
      const int sx = x + column - left, sy = y + row - top;
      if (frame[static_cast<size_t>(sy) * 640 + sx] != p) return false;
    }
  }
  // A rectangle with no opaque pixel compares nothing, so it counts as not shown.
  return opaque > 0;
}

}  // namespace shell_test
