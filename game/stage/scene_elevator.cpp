// Scene 4, the elevator hall on the 152nd floor: the first combat level, which
// ends with the ride down to B70.
#include <cstdio>

#include "engine/audio/sound.h"
#include "engine/display/drawing.h"
#include "engine/display/zgf_loader.h"
#include "engine/input/keys.h"
#include "engine/input/waits.h"
#include "engine/text/draw_string.h"
#include "game/content/story_language.h"
#include "game/stage/combat.h"
#include "game/stage/combat_level.h"
#include "game/stage/enemies.h"
#include "game/stage/game_state.h"
#include "game/stage/pause.h"
#include "game/stage/scenes.h"
#include "game/stage/stage_common.h"
#include "game/stage/stage_resources.h"

namespace {

// Both ends are shown: the ride draws one frame per floor, 152 - (-70) + 1 = 223 of them, floor 0
// included.
constexpr int32_t kTopFloor = 152;
constexpr int32_t kBottomFloor = -70;

void StartElevatorHall() {
  GameState& g = gameState;
  g.heroY = 297;
  g.worldX = g.heroX = 50;
  g.scrollX = 0;
  g.shotLeftEnd = 0;
  g.shotRightEnd = 640;
  g.heroEnergy = kFullEnergy;
  ResetCombat(kElevatorHallParams);
  StartSceneMusic(kCentreMusic);
}

void DrawHallFrame(WindowHandle window) {
  ClampScroll();
  DrawLayerStrip(stage.mdbbg, 350, 60, false);
  DrawNearScenery(stage.mdb701, stage.mdb702, stage.mdb703, true);
  DrawCombatHero(window);
  DrawEnergy(window);
}

// Kept apart from DrawHallFrame because the scene loop may run OpeningRemark between the two, with
// the hall and the hero already drawn. The title counter that the loop tests moves on here, once a
// frame.
void DrawHallEnemies(WindowHandle window) {
  const CombatParams& params = kElevatorHallParams;
  GunmanStep(window, params);
  RunnerStep(window, params);
  ExplosionStep(true, true, false);
  HeroShotStep(window, params);
  DrawTitleCard(window, combat.titleCounter, combat.titleColour, 150, 200, kCombatTitleBand,
                Story().labels->elevatorHallTitle);
  DrawGameOverBanner();
}

}  // namespace

bool ElevatorRide(WindowHandle window, const SurfaceHandle& shaft, const SurfaceHandle& cabin) {
  int32_t offset = 0;
  for (int32_t floor = kTopFloor; floor >= kBottomFloor; --floor) {
    if (StageMustEnd()) return false;
    // The offset runs 0, 50 and so on up to 300; at 350 it goes back to 0 before anything is
    // drawn, so the shaft repeats every seven frames and the effect plays at each restart.
    if (offset > 300) {
      PlayEffect(window, stage.sfxElevator);
      offset = 0;
    }
    ClearBackSurface(window);
    // The shaft scrolls upward through the cabin's window, wrapping around.
    CopyToBack(122, 68, shaft, Rect{122, offset + 68, 504, 394});
    // The two copies together fill the window's 326 rows. At offset 100 the first fills rows 68 to
    // 293 and this one rows 294 to 393 with the top 100 rows of the shaft. At offset 0 its
    // rectangle is empty and StageCopy skips it.
    CopyToBack(122, 394 - offset, shaft, Rect{122, 68, 504, offset + 68});
    CopyToBackKeyed(0, 0, cabin, Rect{0, 0, 600, 470});
    char counter[16];
    std::snprintf(counter, sizeof counter, "%5d F  ", floor);
    DrawString(window, 280, 400, counter, PackRgb565(150, 150, 255), Inverse, display.backSurface);
    FlipScreen();
    offset += 50;
  }
  if (StageMustEnd()) return false;
  PlayEffect(window, stage.sfxBomb);
  WaitFixed(uint64_t{1000000});
  return !StageMustEnd();
}

void SceneElevatorHall(WindowHandle window) {
  const CombatParams& params = kElevatorHallParams;
  StartElevatorHall();
  // The scene's own pictures go when it returns, whichever way.
  SurfaceHandle shaft, cabin;
  LoadZgf(window, ".\\stn101\\eleb.stg", shaft, 0);
  LoadZgf(window, ".\\stn101\\ele.stg", cabin, 1);
  for (;;) {
    if (StageMustEnd()) return;
    DrawHallFrame(window);
    // DrawTitleCard holds the counter at 220, so this equality stays true from then on and only
    // talkPending can keep the remark from running again.
    if (combat.talkPending && combat.titleCounter == 220 && !OpeningRemark(window, 2)) return;
    DrawHallEnemies(window);
    FlipScreen();
    if (StageMustEnd() || !PauseIfAsked(window)) return;
    HeroControl(params);
    if (InputEscape(combat.joy) && ConfirmExit(window) == ExitAnswer::kQuit) return;
    const bool refilled = RefillChordTaken();
    if (!refilled && GameOverStep(params)) return;
    if (gameState.worldX > 3150) {
      if (!ElevatorRide(window, shaft, cabin)) return;
      break;
    }
    if (SceneSkipChord(platform::VK_DELETE)) break;
  }
  // Both the finished ride and the skip chord come here. The returns above pass these lines by, so
  // an aborted scene does not name B70 as its successor.
  gameState.sceneSelector = 5;
  gameState.worldX = gameState.heroX = 50;
  gameState.heroY = 295;
}
