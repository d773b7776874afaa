// What a combat frame shows and decides around the fight: the energy bar,
// the game over with its banner, the opening remark and the developer refill.
#include "engine/audio/sound.h"
#include "engine/display/drawing.h"
#include "engine/input/waits.h"
#include "engine/text/draw_string.h"
#include "game/frontend/talk_box.h"
#include "game/stage/combat.h"
#include "game/stage/game_state.h"
#include "game/stage/stage_common.h"
#include "game/stage/stage_resources.h"
#include "game/variant/build_variant.h"

namespace {

constexpr int32_t kEnergyColour = 0xFF55;
constexpr uint32_t kRemarkSkippableWait = 4000000;

}  // namespace

void DrawEnergy(WindowHandle window) {
  DrawString(window, 14, 445, "ENERGY", kEnergyColour, Plain, display.backSurface);
  // The bar starts at x 70 with 2 pixels a point: energy 200 ends at 470, energy 50 at 170.
  FillBar(window, BarEnd(70, gameState.heroEnergy, 2, 1), 70, 450, kEnergyColour);
}

// Called once a frame, it returns false while the banner is up. DrawGameOverBanner does the
// counting, so a scene has to call both; at 201 the scene returns, before the 8-bit counter can
// wrap.
bool GameOverStep(const CombatParams& params) {
  GameState& g = gameState;
  if (g.heroEnergy > 0) return false;
  combat.controlsOn = 0;
  g.heroEnergy = 0;
  combat.bannerOn = 1;
  if (params.musicOffWhenEnergyGone) g.currentMusic = 0;
  // With the controls off HeroControl no longer updates fireState, so a held shot is ended here.
  if (params.scene == 7) combat.fireState = kNotFiring;
  if (combat.bannerCounter <= 200) return false;
  StopMusic();
  g.stageEnd = 0;
  g.quitFlag = 0;
  g.gameRunning = 1;
  g.sceneSelector = params.restartScene;
  if (params.restartWithHalfEnergy) {
    g.currentMusic = 0;
    g.heroEnergy = kRestartEnergy;
  }
  return true;
}

void DrawGameOverBanner() {
  if (!combat.bannerOn) return;
  combat.bannerCounter += 1;
  const uint8_t c = combat.bannerCounter;
  // Counts 1 to 10 show the first picture, 11 to 20 the second, 21 to 30 the third, later ones the
  // fourth.
  const int index = c > 30 ? 3 : c > 20 ? 2 : c > 10 ? 1 : 0;
  CopyToBackKeyed(180, 200, stage.enemy1, stage.gameOverRects[index]);
}

bool RefillChordTaken() {
  if (!RefillChord()) return false;
  gameState.heroEnergy = kFullEnergy;
  return true;
}

// Clearing talkPending keeps the level loop from showing the remark again and lets gunmen fire
// under the assist.
bool OpeningRemark(WindowHandle window, int32_t group) {
  ShowTalkBox(window, group, 0, 1);
  FlipScreen();
  if (StageMustEnd()) return false;
  WaitFixed(static_cast<uint64_t>(buildVariant.remarkFirstWait));
  if (StageMustEnd()) return false;
  WaitSkippable(static_cast<uint64_t>(kRemarkSkippableWait));
  combat.talkPending = 0;
  return !StageMustEnd();
}
