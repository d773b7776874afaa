/*
 * Brings the game up on a headless back end for one test and takes it down again. Start parses the
 * script, starts the platform, opens the trace, clears the global state earlier tests may have
 * left, then loads display, fonts and sound and resets the game. The scratch folder ties the parts
 * together: snapshots and trace go there, and Events reads the trace back by event name. Start has
 * to come before Events and the pixel readers, since those read what it set up.
 */
#include "tests/stage/stage_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "engine/audio/sound.h"
#include "engine/display/display.h"
#include "engine/display/zgf_loader.h"
#include "engine/input/joystick.h"
#include "engine/platform/content_path.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/platform/keyboard.h"
#include "engine/platform/messages.h"
#include "engine/platform/trace.h"
#include "engine/text/fonts.h"
#include "engine/text/notice.h"
#include "game/frontend/config.h"
#include "game/stage/game_state.h"
#include "game/stage/stage_driver.h"
#include "game/stage/stage_resources.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/trace_lines.h"

namespace stage_testing {

// Made on first use and then kept, so the trace and all snapshots of a test share one folder.
std::string StageTest::ScratchDir() {
  if (scratch.empty()) scratch = testing_support::MakeScratchFolder("stage");
  return scratch;
}

// Pads the frame to six digits: frame 12 gives frame-000012.png.
std::string StageTest::SnapPath(uint64_t frame) {
  char name[32];
  std::snprintf(name, sizeof name, "frame-%06llu.png", static_cast<unsigned long long>(frame));
  return ScratchDir() + "/" + name;
}

void StageTest::Start(const std::string& script, int32_t slowdown,
                      const std::set<uint64_t>& snaps) {
  platform::InputScript parsed;
  std::string error;
  ASSERT_TRUE(platform::ParseInputScript(script, parsed, error)) << error;
  backend = platform::CreateHeadlessBackend(parsed);
  platform::RunOptions options;
  options.headless = true;
  options.snapFrames = snaps;
  options.snapDir = ScratchDir();
  platform::StartWith(backend.get(), options);
  // Set before the checks below, so that TearDown closes sound and trace even when one of them
  // ends Start early.
  started = true;
  // A trace from an earlier Start in the same folder would otherwise mix its lines into Events.
  std::filesystem::remove(ScratchDir() + "/trace.jsonl");
  ASSERT_TRUE(platform::OpenTrace(ScratchDir() + "/trace.jsonl"));
  ResetDisplayState();
  platform::ResetMessages();
  platform::ResetKeys();
  ResetFonts();
  platform::SetContentDir(TARVOLA_DATA_DIR);
  window = CreateMainWindow("TEST", "VIREOICON");
  ASSERT_EQ(InitDisplay(window), 1);
  LoadFonts(window, ".\\fonts\\fnt0000.fnt", ".\\fonts\\fnt0001.fnt");
  ASSERT_EQ(LoadZgf(window, ".\\common\\waitmsg.stg", notice.waitSurface, 0), 1);
  input = InputState{};
  input.joystickEnabled = 1;
  ReadJoystickCaps();
  InitSound(window);
  gameState = GameState{};
  stage = StageResources{};
  // Goes before NewGameReset, which starts the new game from this slowdown.
  configRecord.slowdown = slowdown;
  NewGameReset();
}

void StageTest::LoadStageResources() { ASSERT_TRUE(LoadStage(window)); }

void StageTest::TearDown() {
  if (started) {
    ShutdownSound(window);
    platform::CloseTrace();
    started = false;
  }
  stage = StageResources{};
  notice.waitSurface.reset();
  ResetDisplayState();
  platform::ResetMessages();
  platform::ResetKeys();
  platform::SetWindowProc(nullptr);
  // TARVOLA_KEEP_SNAPS keeps the snapshots for a person to look at.
  if (!scratch.empty() && !HasFailure() && !std::getenv("TARVOLA_KEEP_SNAPS")) {
    // Reached only when the test passed; a failed test keeps its trace and snapshots for
    // inspection.
    std::filesystem::remove_all(scratch);
    scratch.clear();
  }
}

// Uses scratch as it stands, being const, and so creates no folder.
std::vector<std::string> StageTest::Events(const std::string& name) const {
  std::vector<std::string> lines;
  for (const auto& line : testing_support::ReadTraceLines(scratch + "/trace.jsonl")) {
    if (line.event == name) lines.push_back(line.text);
  }
  return lines;
}

int64_t StageTest::Field(const std::string& line, const std::string& key) {
  return testing_support::TraceNumber(line, key);
}

std::string StageTest::TextField(const std::string& line, const std::string& key) {
  return testing_support::TraceText(line, key);
}

uint16_t ShownPixel(int x, int y) {
  return testing_support::PixelAt(*display.primarySurface, x, y);
}

uint16_t BackPixel(int x, int y) { return testing_support::PixelAt(*display.backSurface, x, y); }

}  // namespace stage_testing
