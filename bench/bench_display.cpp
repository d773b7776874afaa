/*
 * Keeps one back end, one window and a loaded flag in a shared record, made at first use.
 * LoadBenchStage calls UseBenchDisplay before it looks at the flag, because bringing the display
 * up again clears the flag. A later call then reads the pictures once more.
 */
#include "bench/bench_display.h"

#include <memory>

#include "engine/display/display.h"
#include "engine/display/sprite.h"
#include "engine/display/zgf_loader.h"
#include "engine/platform/content_path.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/platform/platform.h"
#include "engine/text/fonts.h"
#include "game/stage/stage_driver.h"
#include "game/stage/stage_resources.h"

namespace bench {
namespace {

struct BenchDisplay {
  // Owned here for the rest of the program, as the platform is handed only a raw pointer to it.
  std::unique_ptr<platform::Backend> backend;
  WindowHandle window = nullptr;
  bool stageLoaded = false;
};
BenchDisplay shared;

}  // namespace

WindowHandle UseBenchDisplay() {
  if (!shared.backend) shared.backend = platform::CreateHeadlessBackend(platform::InputScript{});
  platform::StartWith(shared.backend.get(), platform::RunOptions{});
  if (shared.window && DisplayUsable()) return shared.window;
  ResetDisplayState();
  shared.stageLoaded = false;
  // A window from an earlier call is kept, even when InitDisplay failed for it, so the next call
  // can try again.
  if (!shared.window) shared.window = CreateMainWindow("BENCH", "VIREOICON");
  if (!InitDisplay(shared.window)) return nullptr;
  return shared.window;
}

bool LoadBenchStage() {
  WindowHandle w = UseBenchDisplay();
  if (!w) return false;
  if (shared.stageLoaded) return true;
  platform::SetContentDir(TARVOLA_DATA_DIR);
  LoadFonts(w, ".\\fonts\\fnt0000.fnt", ".\\fonts\\fnt0001.fnt");
  // The chain stops at the first picture that fails and leaves the flag false, so the next call
  // starts over from the first.
  shared.stageLoaded =
      LoadZgf(w, ".\\stn101\\mdbr01.stg", stage.mdbr01, 0) &&
      LoadZgf(w, ".\\stn101\\mdbr02.stg", stage.mdbr02, 0) &&
      LoadZgf(w, ".\\stn101\\mdbr03.stg", stage.mdbr03, 0) &&
      LoadZgf(w, ".\\stn101\\mdbr04.stg", stage.mdbr04, 1) &&
      LoadZgf(w, ".\\stn101\\enemy1.stg", stage.enemy1, 1) &&
      LoadZgf(w, ".\\stn101\\enemy2.stg", stage.enemy2, 1) &&
      LoadSpriteSheet(w, ".\\common\\mana03.stg", stage.spriteRecords[kPoseRunRight]);
  LayOutHeroRecords();
  FillStageRectangles();
  return shared.stageLoaded;
}

}  // namespace bench
