// Scene 3: the taxi stop. Without the wallet the hero is stopped at the
// left edge and remarks on it; with it, the taxi comes as soon as he is
// left of x 200 and takes him to the Mainterm Center (scene 4).
#include <algorithm>

#include "engine/display/display.h"
#include "engine/input/keys.h"
#include "engine/input/waits.h"
#include "game/content/talk_text.h"
#include "game/frontend/talk_box.h"
#include "game/stage/game_state.h"
#include "game/stage/pause.h"
#include "game/stage/scenes.h"
#include "game/stage/stage_common.h"
#include "game/stage/stage_resources.h"

namespace {

constexpr int kTaxiWidth = 400, kTaxiHeight = 114;
constexpr int kTaxiY = 300;
constexpr int kTaxiStopX = 50;
constexpr int kHeroWaitX = 180, kHeroWaitY = 300;

// One frame of the ride: the street, the taxi's rectangle at (x, y) and,
// while he has not got in, the hero standing in front of it.
void RideFrame(WindowHandle window, int x, int y, const Rect& taxiRect, bool heroShown) {
  CopyFullScreen(stage.taxiStop);
  CopyToBackKeyed(x, y, stage.taxi, taxiRect);
  if (heroShown) {
    SpriteRecord& hero = stage.spriteRecords[kPoseStand];
    hero.x = kHeroWaitX;
    hero.y = kHeroWaitY;
    DrawSprite(window, hero);
  }
  FlipScreen();
}

// Arrival (113 frames), stop (20), a second's pause, boarding (21) and
// departure (118). Returns false when the program must end.
bool TaxiRide(WindowHandle window) {
  const Rect whole{0, 0, kTaxiWidth, kTaxiHeight};
  PlayEffect(window, stage.sfxTaxi);
  // It slides in from the left edge, then drives on to its stop.
  for (int n = 399; n >= -49; n -= 4) {
    if (StageMustEnd()) return false;
    if (n >= 0) {
      RideFrame(window, 0, kTaxiY, Rect{n, 0, kTaxiWidth, kTaxiHeight}, true);
    } else {
      RideFrame(window, -n, kTaxiY, whole, true);
    }
  }
  for (int y = 300; y <= 319; ++y) {
    if (StageMustEnd()) return false;
    RideFrame(window, kTaxiStopX, y, whole, true);
  }
  WaitSkippable(1000000);
  for (int y = 320; y >= 300; --y) {
    if (StageMustEnd()) return false;
    RideFrame(window, kTaxiStopX, y, whole, false);
  }
  PlayEffect(window, stage.sfxTaxi);
  // It drives off to the right and is cut off at the screen's edge.
  for (int w = 590, x = kTaxiStopX; w > 0; w -= 5, x += 5) {
    if (StageMustEnd()) return false;
    RideFrame(window, x, kTaxiY, Rect{0, 0, std::min(w, kTaxiWidth), kTaxiHeight}, false);
  }
  return true;
}

void LeaveForElevatorHall() {
  gameState.sceneSelector = 4;
  gameState.worldX = 50;
  gameState.heroX = 50;
  gameState.heroY = 297;
}

}  // namespace

void SceneTaxiStop(WindowHandle window) {
  GameState& g = gameState;
  StartSceneMusic(kHotelMusic);
  g.companionShown = 0;
  WalkState walk{kPoseWalkRight, kFacingLeft, 0};

  for (;;) {
    if (StageMustEnd()) return;
    CopyFullScreen(stage.taxiStop);
    DrawHero(window, walk.pose);
    FlipScreen();
    if (!PauseIfAsked(window)) return;

    JoyInfo joy;
    ReadJoystick(0, joy);
    StandStill(walk);
    if (g.heroX > 600) {
      g.sceneSelector = 1;
      g.heroX = 0;
      g.heroY = 300;
      return;
    }
    if (g.heroX < 0) {
      // No money for the taxi: the remark stands over the last frame.
      g.heroX = 0;
      ShowTalkBox(window, kTalkTaxiStop, 0, 1);
      FlipScreen();
      WaitSkippable(8000000);
      if (StageMustEnd()) return;
    }
    if (g.heroX < 200 && g.eventFlags[0] == 1) {
      if (!TaxiRide(window)) return;
      LeaveForElevatorHall();
      return;
    }
    if (SceneSkipChord(platform::VK_INSERT)) {
      LeaveForElevatorHall();
      return;
    }
    if (InputLeft(joy)) WalkStep(kFacingLeft, walk);
    if (InputRight(joy)) WalkStep(kFacingRight, walk);
    if (InputEscape(joy) && ConfirmExit(window) == ExitAnswer::kQuit) return;
  }
}
