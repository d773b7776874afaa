// Runs a game program headless with scripted input in a scratch folder of
// its own, and reads back what it left: exit code, output, trace, snapshots.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/trace_lines.h"

namespace shell_test {

using testing_support::TraceLine;

class ProgramRun : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs build/PROGRAM with --headless, the script as --input, a trace and
  // the snapshot folder, the config folder (configDir, unless args name one)
  // and the extra arguments. Returns the exit code.
  int Run(const std::string& args, const std::string& script,
          const std::string& program = "tarvola");
  // Runs build/PROGRAM with exactly these arguments; the exit code.
  int RunBare(const std::string& program, const std::string& args);

  // Index of the first trace line at or after `from` with this event and,
  // when given, a line holding `contains`; -1 when there is none.
  int Find(const std::string& event, const std::string& contains = "", int from = 0) const;
  std::vector<TraceLine> All(const std::string& event, const std::string& contains = "") const;

  // The snapshot of a frame as RGB565, 640 x 480.
  std::vector<uint16_t> Snapshot(uint64_t frame) const;
  std::vector<uint8_t> ConfigBytes() const;
  // Makes configDir and writes a configuration record there as Tarvola.cfg.
  void WriteConfig(int32_t volume, int32_t slowdown, int32_t joystick) const;
  static std::string ReadFile(const std::filesystem::path& path);

  // Shell words run before the program, in the same shell (limits, traps).
  std::string shellPrefix;
  std::filesystem::path dir;        // the scratch folder
  std::filesystem::path configDir;  // dir/config/QUORATH/Tarvola (made by the game)
  std::vector<TraceLine> trace;
  std::string out, err;
};

// Little-endian bytes of a configuration record.
std::vector<uint8_t> ConfigFile(int32_t volume, int32_t slowdown, int32_t joystick);

// A line of an input script: the keys held from frame first to frame last.
std::string ScriptLine(int64_t first, int64_t last, const std::string& keys);
// A line of an input script: the keys down in that one frame.
std::string ScriptLine(int64_t frame, const std::string& keys);

// Space held from the start through the logo, the prologue and the opening
// clip to the title (first shown at frame title), then let go and pressed
// again: the title takes only a press made while it shows. The top menu is
// up at kTopMenuAfterTitle frames after the title.
std::string ToTheTopMenu(int64_t title);
inline constexpr int64_t kTopMenuAfterTitle = 2;

// True when build/PROGRAM exists (tarvola-stream may not be built).
bool ProgramBuilt(const std::string& program);
// A program's name as a test name: '-' becomes '_'.
std::string ProgramTestName(std::string program);

// True when the picture's opaque (nonzero) pixels, placed at (x, y), are all
// in the frame as they are in the picture. pictureFile: in the content
// folder, or an absolute path.
bool ShowsKeyedPicture(const std::vector<uint16_t>& frame, const std::string& pictureFile, int left,
                       int top, int right, int bottom, int x, int y);

}  // namespace shell_test
