// The frame of the B70 floor and the power passage: near scenery, an alarm,
// the enemies, and a foreground that passes in front at twice the speed.
#include "game/stage/combat_level.h"

#include "engine/audio/sound.h"
#include "engine/input/keys.h"
#include "game/content/story_language.h"
#include "game/stage/assist.h"
#include "game/stage/combat.h"
#include "game/stage/enemies.h"
#include "game/stage/game_state.h"
#include "game/stage/pause.h"
#include "game/stage/stage_common.h"
#include "game/stage/stage_resources.h"

namespace {

void StartLevel(const LevelData& level) {
  GameState& g = gameState;
  g.heroY = level.entryHeroY;
  g.worldX = g.heroX = 50;
  g.scrollX = 0;
  g.shotLeftEnd = 0;
  g.shotRightEnd = 640;
  ResetCombat(*level.params);
  // The energy carries over from the elevator hall; the assist fills it.
  if (assist.on && level.params == &kB70FloorParams) g.heroEnergy = kFullEnergy;
  StartSceneMusic(kCentreMusic);
}

}  // namespace

void DrawLevelBack(WindowHandle window, const LevelData& level, int32_t& alarm) {
  // Must come before the drawing here and in DrawLevelFront: both scenery routines build their
  // source rectangles from the scroll values without checking them.
  ClampScroll();
  DrawNearScenery(*level.leftEnd, *level.middle, *level.rightEnd, false);
  alarm += 1;
  if (alarm == 150) {
    PlayEffect(window, stage.sfxWarning);
    alarm = 0;
  }
  DrawCombatHero(window);
}

void DrawLevelFront(WindowHandle window, const LevelData& level) {
  const CombatParams& params = *level.params;
  GunmanStep(window, params);
  RunnerStep(window, params);
  GrabberStep(window, params);
  ExplosionStep(true, true, true);
  HeroShotStep(window, params);
  DrawLayerStrip(*level.foreground, 480, 0, true);
  // The title and GAME OVER stand in front of the foreground: a pillar
  // passing in front of the hero must not cut letters out of them.
  DrawTitleCard(window, combat.titleCounter, combat.titleColour, 150, 200, kCombatTitleBand,
                Story().labels->*level.title);
  DrawGameOverBanner();
  DrawEnergy(window);
}

void RunCombatLevel(WindowHandle window, const LevelData& level) {
  const CombatParams& params = *level.params;
  StartLevel(level);
  int32_t alarm = 0;
  for (;;) {
    if (StageMustEnd()) return;
    DrawLevelBack(window, level, alarm);
    if (combat.talkPending && combat.titleCounter == 220 &&
        !OpeningRemark(window, level.remarkGroup)) {
      return;
    }
    DrawLevelFront(window, level);
    FlipScreen();
    if (StageMustEnd() || !PauseIfAsked(window)) return;
    HeroControl(params);
    if (InputEscape(combat.joy) && ConfirmExit(window) == ExitAnswer::kQuit) return;
    if (GameOverStep(params)) return;
    if (gameState.worldX > 3150 || SceneSkipChord(level.skipKey)) {
      PlayEffect(window, stage.sfxBomb);
      gameState.sceneSelector = level.nextScene;
      gameState.worldX = gameState.heroX = 50;
      gameState.heroY = 297;
      return;
    }
    RefillChordTaken();
  }
}
