#include "tests/combat/combat_fixture.h"

#include <algorithm>
#include <filesystem>

#include "engine/audio/sound.h"
#include "engine/display/zgf_loader.h"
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
  into.resize(640 * 480);
  for (int y = 0; y < 480; ++y) {
    std::copy_n(pixels + static_cast<size_t>(y) * (pitchBytes / 2), 640, into.data() + y * 640);
  }
}

}  // namespace

void WatchingBackend::PresentFrame(const uint16_t* pixels, int pitchBytes) {
  HeadlessBackend::PresentFrame(pixels, pitchBytes);
  const uint64_t frame = platform::FrameCount();
  if (std::find(keep.begin(), keep.end(), frame) != keep.end()) {
    CopyPresented(pixels, pitchBytes, kept[frame]);
  }
  if (keepLast) CopyPresented(pixels, pitchBytes, last);
  if (afterPresent) afterPresent(frame);
}

void WatchingBackend::ShowMessageBox(const std::string& text, const std::string& caption,
                                     platform::BoxIcon) {
  boxes.push_back(caption + "|" + text);
}

namespace {

struct Picture {
  const char* file;
  SurfaceHandle StageResources::*surface;
  uint8_t keyMode;
};
constexpr Picture kPictures[] = {
    {".\\stn101\\mdb701.stg", &StageResources::mdb701, 1},
    {".\\stn101\\mdb702.stg", &StageResources::mdb702, 1},
    {".\\stn101\\mdb703.stg", &StageResources::mdb703, 1},
    {".\\stn101\\mdbb01.stg", &StageResources::mdbb01, 0},
    {".\\stn101\\mdbb02.stg", &StageResources::mdbb02, 0},
    {".\\stn101\\mdbb03.stg", &StageResources::mdbb03, 0},
    {".\\stn101\\mdbb04.stg", &StageResources::mdbb04, 1},
    {".\\stn101\\mdbb05.stg", &StageResources::mdbb05, 0},
    {".\\stn101\\mdbbg.stg", &StageResources::mdbbg, 0},
    {".\\stn101\\mdbr01.stg", &StageResources::mdbr01, 0},
    {".\\stn101\\mdbr02.stg", &StageResources::mdbr02, 0},
    {".\\stn101\\mdbr03.stg", &StageResources::mdbr03, 0},
    {".\\stn101\\mdbr04.stg", &StageResources::mdbr04, 1},
    {".\\stn101\\enemy1.stg", &StageResources::enemy1, 1},
    {".\\stn101\\enemy2.stg", &StageResources::enemy2, 1},
    {".\\common\\talkbox.stg", &StageResources::talkBoxSurface, 1},
};

}  // namespace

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
  stage = StageResources{};
  for (const Picture& p : kPictures) {
    ASSERT_EQ(LoadZgf(window, p.file, stage.*p.surface, p.keyMode), 1) << p.file;
  }
  for (int i = 0; i < kHeroPoseCount; ++i) {
    const std::string sheet = ".\\common\\mana0" + std::to_string(i + 1) + ".stg";
    ASSERT_EQ(LoadSpriteSheet(window, sheet, stage.spriteRecords[i]), 1) << sheet;
  }
  LayOutHeroRecords();
  FillStageRectangles();
  InitSound(window);
  stage.sfxWarning = LoadEffect(window, ".\\common\\warning.snd");
  stage.sfxElevator = LoadEffect(window, ".\\stn101\\ele.sfx");
  stage.sfxShot = LoadEffect(window, ".\\common\\shot.sfx");
  stage.sfxBomb = LoadEffect(window, ".\\common\\bomb.sfx");
  NewGame(200);
}

void CombatTest::TearDown() {
  ShutdownSound(window);
  stage = StageResources{};
  platform::CloseTrace();
  ResetDisplayState();
  platform::ResetMessages();
  platform::ResetKeys();
  platform::SetWindowProc(nullptr);
  if (!scratch.empty()) std::filesystem::remove_all(scratch);
}

void CombatTest::NewGame(int32_t slowdown) {
  gameState = GameState{};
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
  ASSERT_TRUE(platform::ParseInputScript(rules, parsed, error)) << error;
  const uint64_t now = platform::FrameCount();
  for (auto& rule : parsed.rules) {
    rule.first += now;
    rule.last += now;
  }
  // Keys of the old script that the new one leaves out go up.
  for (int vk : backend->script.allKeys) platform::SetKeyState(vk, false);
  backend->script = parsed;
  backend->appliedFrame = UINT64_MAX;
  backend->ApplyScript();
}

uint64_t CombatTest::Frame() const { return platform::FrameCount(); }

std::vector<std::string> CombatTest::EffectsPlayed() {
  std::vector<std::string> effects;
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
