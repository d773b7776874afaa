#include "tests/stage/stage_fixture.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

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

namespace stage_testing {

std::string StageTest::ScratchDir() {
  if (scratch.empty()) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    scratch = (std::filesystem::temp_directory_path() /
               ("tarvola-stage-" + std::to_string(getpid()) + "-" + name))
                  .string();
    std::filesystem::create_directories(scratch);
  }
  return scratch;
}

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
  started = true;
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
    std::filesystem::remove_all(scratch);
    scratch.clear();
  }
}

std::vector<std::string> StageTest::Events(const std::string& name) const {
  std::vector<std::string> lines;
  std::ifstream file(scratch + "/trace.jsonl");
  const std::string tag = "{\"event\":\"" + name + "\"";
  for (std::string line; std::getline(file, line);) {
    if (line.rfind(tag, 0) == 0) lines.push_back(line);
  }
  return lines;
}

int64_t StageTest::Field(const std::string& line, const std::string& key) {
  const std::string tag = "\"" + key + "\":";
  const size_t at = line.find(tag);
  if (at == std::string::npos) return -1;
  return std::stoll(line.substr(at + tag.size()));
}

std::string StageTest::TextField(const std::string& line, const std::string& key) {
  const std::string tag = "\"" + key + "\":\"";
  const size_t at = line.find(tag);
  if (at == std::string::npos) return "";
  const size_t start = at + tag.size();
  return line.substr(start, line.find('"', start) - start);
}

uint16_t ShownPixel(int x, int y) {
  const platform::Surface& s = *display.primarySurface;
  return s.pixels[static_cast<size_t>(y) * (s.pitch / 2) + x];
}

uint16_t BackPixel(int x, int y) {
  const platform::Surface& s = *display.backSurface;
  return s.pixels[static_cast<size_t>(y) * (s.pitch / 2) + x];
}

}  // namespace stage_testing
