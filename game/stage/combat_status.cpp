// What a combat frame shows and decides around the fight: the combat music,
// the energy bar, the game over with its banner, the opening remark and the
// developer keys.
#include "engine/audio/sound.h"
#include "engine/display/drawing.h"
#include "engine/input/keys.h"
#include "engine/input/waits.h"
#include "engine/text/draw_string.h"
#include "game/frontend/talk_box.h"
#include "game/stage/combat.h"
#include "game/stage/game_state.h"
#include "game/stage/stage_common.h"
#include "game/stage/stage_resources.h"
#include "game/variant/build_variant.h"

using platform::VK_END;
using platform::VK_F2;
using platform::VK_F3;
using platform::VK_F4;
using platform::VK_HOME;
using platform::VK_SHIFT;

namespace {

constexpr int32_t kCombatMusic = 1002;
constexpr int32_t kEnergyColour = 0xFF55;
constexpr uint32_t kRemarkSkippableWait = 4000000;

}  // namespace

void StartCombatMusic() {
  if (gameState.currentMusic == kCombatMusic) return;
  LoadMusic(".\\stn101\\bgm02.bgm");
  PlayMusic();
  gameState.currentMusic = kCombatMusic;
}

void DrawEnergy(WindowHandle window) {
  DrawString(window, 14, 445, "ENERGY", kEnergyColour, Plain, display.backSurface);
  FillBar(window, BarEnd(70, gameState.heroEnergy, 2, 1), 70, 450, kEnergyColour);
}

bool GameOverStep(const CombatParams& params) {
  GameState& g = gameState;
  if (g.heroEnergy > 0) return false;
  combat.controlsOn = 0;
  g.heroEnergy = 0;
  combat.bannerOn = 1;
  if (params.musicOffWhenEnergyGone) g.currentMusic = 0;
  if (params.scene == 7) combat.fireState = kNotFiring;
  if (combat.bannerCounter <= 200) return false;
  StopMusic();
  g.stageEnd = 0;
  g.quitFlag = 0;
  g.gameRunning = 1;
  g.sceneSelector = params.restartScene;
  if (params.restartWithHalfEnergy) {
    g.currentMusic = 0;
    g.heroEnergy = 100;
  }
  return true;
}

void DrawGameOverBanner() {
  if (!combat.bannerOn) return;
  combat.bannerCounter += 1;
  const uint8_t c = combat.bannerCounter;
  const int index = c > 30 ? 3 : c > 20 ? 2 : c > 10 ? 1 : 0;
  CopyToBackKeyed(180, 200, stage.enemy1, stage.gameOverRects[index]);
}

bool RefillChordTaken() {
  if (!(KeyHeld(VK_HOME) && KeyPressedOrHeld(VK_SHIFT) && KeyPressedOrHeld(VK_F2) &&
        KeyPressedOrHeld(VK_F3))) {
    return false;
  }
  gameState.heroEnergy = 200;
  return true;
}

bool SkipChordTaken(int vk) {
  return KeyHeld(vk) && KeyPressedOrHeld(VK_SHIFT) && KeyPressedOrHeld(VK_END) &&
         KeyPressedOrHeld(VK_F4);
}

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
