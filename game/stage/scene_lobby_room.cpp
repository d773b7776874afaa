// Scene 2: the second lobby room, where the hero left his wallet. Picking
// it up shows a close picture with one line; the room's right wall stops
// him at x 550, and he leaves to the left.
#include "engine/display/display.h"
#include "engine/input/waits.h"
#include "engine/text/draw_string.h"
#include "game/content/picture_pieces.h"
#include "game/content/story_language.h"
#include "game/stage/game_state.h"
#include "game/stage/pause.h"
#include "game/stage/scenes.h"
#include "game/stage/stage_common.h"
#include "game/stage/stage_resources.h"

namespace {

constexpr Rect kWalletRect = PieceRect<Rect>(kWallet);
constexpr int kWalletX = 420, kWalletY = 348;
constexpr int kWalletMessageX = 230, kWalletMessageY = 400;
// He can pick the wallet up only standing strictly between these.
constexpr int kPickUpLeft = 360, kPickUpRight = 420;
constexpr int kRightWall = 550;

bool WalletFound() { return gameState.eventFlags[0] == 1; }

// The find: a close picture of the wallet and its line, held for a moment.
void ShowWalletFound(WindowHandle window) {
  PlayEffect(window, stage.sfxCursorMove);
  gameState.eventFlags[0] = 1;
  CopyFullScreen(stage.pocket2);
  DrawString(window, kWalletMessageX, kWalletMessageY, (*Story().sceneMessages)[0], 0xFFFF, Plain,
             display.backSurface);
  FlipScreen();
  WaitFixed(1000000);
  WaitSkippable(4000000);
}

}  // namespace

void SceneLobbyRoom(WindowHandle window) {
  GameState& g = gameState;
  StartSceneMusic(kHotelMusic);
  g.companionShown = 0;
  WalkState walk{kPoseWalkRight, kFacingRight, 0};

  for (;;) {
    if (StageMustEnd()) return;
    CopyFullScreen(stage.lobby2);
    if (!WalletFound()) CopyToBackKeyed(kWalletX, kWalletY, stage.pocket1, kWalletRect);
    DrawHero(window, walk.pose);
    FlipScreen();
    if (!PauseIfAsked(window)) return;

    JoyInfo joy;
    ReadJoystick(0, joy);
    StandStill(walk);
    if (kPickUpLeft < g.heroX && g.heroX < kPickUpRight && InputAdvance(joy) && !WalletFound()) {
      ShowWalletFound(window);
      if (StageMustEnd()) return;
    }
    if (g.heroX > kRightWall) {
      g.heroX = kRightWall;
    } else if (g.heroX < -30) {
      g.sceneSelector = 1;
      g.heroX = 510;
      g.heroY = 300;
      return;
    }
    if (InputLeft(joy)) WalkStep(kFacingLeft, walk);
    if (InputRight(joy)) WalkStep(kFacingRight, walk);
    if (InputEscape(joy) && ConfirmExit(window) == ExitAnswer::kQuit) return;
  }
}
