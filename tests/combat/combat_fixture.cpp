/*
 * Gives each combat test a fresh headless game and the means to observe it. SetUp starts the back
 * end, display and trace, loads the stage's resources and begins a new game; TearDown resets this
 * global state for the next test. In between, a test steps the game or runs a whole scene, feeds
 * it keys through Script, and inspects presented frames, the back surface or the trace file.
 */
#include "tests/combat/combat_fixture.h"

#include <algorithm>
#include <filesystem>

#include "engine/audio/sound.h"
#include "engine/platform/content_path.h"
#include "engine/platform/keyboard.h"
#include "engine/platform/messages.h"
#include "engine/platform/trace.h"
#include "engine/text/fonts.h"
#include "game/frontend/config.h"
#include "game/stage/combat_state.h"
#include "game/stage/combat_system.h"
#include "game/stage/game_state.h"
#include "game/stage/scenes.h"
#include "game/stage/stage_driver.h"
#include "game/stage/stage_resources.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/trace_lines.h"

namespace combat_test {

namespace {

// The presented 640 x 480 picture without the rows' padding.
void CopyPresented(const uint16_t* pixels, int pitchBytes, std::vector<uint16_t>& into) {
  // The pitch is in bytes and the pixels are 16 bits wide, so a pitch of 1344 puts row 1 at
  // element 672 of the source but at 640 of the copy.
  into.resize(640 * 480);
  for (int y = 0; y < 480; ++y) {
    std::copy_n(pixels + static_cast<size_t>(y) * (pitchBytes / 2), 640, into.data() + y * 640);
  }
}

}  // namespace

void WatchingBackend::PresentFrame(const uint16_t* pixels, int pitchBytes) {
  HeadlessBackend::PresentFrame(pixels, pitchBytes);
  const uint64_t frame = platform::FrameCount();
  // The numbers in keep are absolute frame counts, unlike script rules, which count from the call
  // to Script.
  if (std::find(keep.begin(), keep.end(), frame) != keep.end()) {
    CopyPresented(pixels, pitchBytes, kept[frame]);
  }
  if (keepLast) CopyPresented(pixels, pitchBytes, last);
  if (afterPresent) afterPresent(frame);
}

void WatchingBackend::ShowMessageBox(const std::string& text, const std::string& caption,
                                     platform::BoxIcon) {
  // Boxes are only recorded, as "caption|text", so SetUp can print them when a load fails.
  boxes.push_back(caption + "|" + text);
}

void RunCombatScene(int32_t scene, WindowHandle window) {
  switch (scene) {
    case 4:
      SceneElevatorHall(window);
      break;
    case 5:
      SceneB70Floor(window);
      break;
    case 6:
      ScenePowerPassage(window);
      break;
    default:
      SceneSystemFight(window);
      break;
  }
}

// A failed assertion here skips the test body, but TearDown still runs.
void CombatTest::SetUp() {
  backend = std::make_unique<WatchingBackend>();
  platform::RunOptions options;
  options.headless = true;
  platform::StartWith(backend.get(), options);
  platform::ResetMessages();
  platform::ResetKeys();
  ResetDisplayState();
  platform::SetContentDir(TARVOLA_DATA_DIR);
  window = CreateMainWindow("TEST", "VIREOICON");
  ASSERT_EQ(InitDisplay(window), 1);
  tracePath = Scratch() + "/trace.jsonl";
  ASSERT_TRUE(platform::OpenTrace(tracePath));
  LoadFonts(window, ".\\fonts\\fnt0000.fnt", ".\\fonts\\fnt0001.fnt");
  // The stage's own loading; a picture or sheet that fails has shown its box.
  stage = StageResources{};
  ASSERT_TRUE(LoadStagePictures(window)) << ::testing::PrintToString(backend->boxes);
  for (const SurfaceHandle* picture : StageSurfacesInReleaseOrder()) {
    ASSERT_TRUE(*picture) << ::testing::PrintToString(backend->boxes);
  }
  for (const SpriteRecord& record : stage.spriteRecords) {
    ASSERT_TRUE(record.sheet) << ::testing::PrintToString(backend->boxes);
  }
  LayOutHeroRecords();
  FillStageRectangles();
  InitSound(window);
  LoadStageEffects(window);
  NewGame(200);
}

void CombatTest::TearDown() {
  ShutdownSound(window);
  stage = StageResources{};
  // The trace file lies in the scratch folder, so it is closed before that folder is removed.
  platform::CloseTrace();
  ResetDisplayState();
  platform::ResetMessages();
  platform::ResetKeys();
  platform::SetWindowProc(nullptr);
  if (!scratch.empty()) std::filesystem::remove_all(scratch);
}

void CombatTest::NewGame(int32_t slowdown) {
  gameState = GameState{};
  // The slowdown goes in before the reset, which takes the speeds from it; the hero is placed
  // afterwards so that this position stands.
  configRecord.slowdown = slowdown;
  NewGameReset();
  gameState.heroX = 400;
  gameState.heroY = 300;
  combat = CombatState{};
  systemFight = SystemFight{};
}

void CombatTest::Script(const std::string& rules) {
  platform::InputScript parsed;
  std::string error;
  // Bad rules end the call here, with the previous script still in force.
  ASSERT_TRUE(platform::ParseInputScript(rules, parsed, error)) << error;
  const uint64_t now = platform::FrameCount();
  for (auto& rule : parsed.rules) {
    // With 120 frames already presented, a rule for frames 3-5 becomes 123-125.
    rule.first += now;
    rule.last += now;
  }
  // Keys of the old script that the new one leaves out go up.
  for (int vk : backend->script.allKeys) platform::SetKeyState(vk, false);
  backend->script = parsed;
  // No real frame has this number, so the new script does not pass for one already applied to the
  // current frame.
  backend->appliedFrame = UINT64_MAX;
  backend->ApplyScript();
}

uint64_t CombatTest::Frame() const { return platform::FrameCount(); }

std::vector<std::string> CombatTest::EffectsPlayed() {
  std::vector<std::string> effects;
  // The file is read anew on each call, so the list grows as the test goes on; its frame numbers
  // are those of the trace, not of the script.
  for (const auto& line : testing_support::ReadTraceLines(tracePath)) {
    if (line.event != "effect") continue;
    effects.push_back(std::to_string(line.frame) + " " + line.Field("file"));
  }
  return effects;
}

std::vector<std::string> CombatTest::TraceLines(const std::string& event) {
  std::vector<std::string> lines;
  for (const auto& line : testing_support::ReadTraceLines(tracePath)) {
    if (line.event == event) lines.push_back(line.text);
  }
  return lines;
}

std::string CombatTest::Scratch() {
  if (scratch.empty()) scratch = testing_support::MakeScratchFolder("combat");
  return scratch;
}

uint16_t CombatTest::BackPixel(int x, int y) const {
  return testing_support::PixelAt(*display.backSurface, x, y);
}

void CombatTest::FillBack(uint16_t value) {
  auto& pixels = display.backSurface->pixels;
  std::fill(pixels.begin(), pixels.end(), value);
}

}  // namespace combat_test
