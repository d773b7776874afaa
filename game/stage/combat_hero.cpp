// The hero in a combat scene: his controls, his moves with the scrolling, his
// drawing and his shot.
#include "engine/audio/sound.h"
#include "engine/display/drawing.h"
#include "engine/display/sprite.h"
#include "engine/input/joystick.h"
#include "game/stage/assist.h"
#include "game/stage/combat.h"
#include "game/stage/game_state.h"
#include "game/stage/stage_common.h"
#include "game/stage/stage_resources.h"

CombatState combat;

// The whole CombatState is replaced, so enemies, explosions, banner and talkPending start over.
// The owed half lives in `assist` and has to be cleared separately.
void ResetCombat(const CombatParams& params) {
  combat = CombatState{};
  assist.owedHalf = 0;
  if (params.scroll == ScrollRule::kFixedScreen) combat.controlsOn = 0;
}

void DrawCombatHero(WindowHandle window) {
  SpriteRecord& pose = stage.spriteRecords[combat.pose];
  pose.x = gameState.heroX;
  pose.y = gameState.heroY;
  // Comes after pose.y is set: for a standing hero, pose is this same record, and in the other
  // order the plain heroY would undo the lift.
  stage.spriteRecords[kPoseStand].y = gameState.heroY - 3;
  DrawSprite(window, pose);
}

// In a scrolling scene worldX changes together with either heroX or scrollX, so each move keeps
// heroX + scrollX in step with worldX. The picture scrolls while there is world left on that side;
// near the world's ends the hero himself walks on across the screen.
void MoveHero(const CombatParams& params, int32_t direction, int32_t speed) {
  GameState& g = gameState;
  if (params.scroll == ScrollRule::kFixedScreen) {
    // The limit is tested before the step, so a move can pass it: from 21 a run of 20 ends at 1.
    if (direction == kFacingLeft && g.heroX > 20) g.heroX -= speed;
    if (direction == kFacingRight && g.heroX < 529) g.heroX += speed;
    return;
  }
  // At a walk of 10 the half layer moves 5 pixels and the double layer 20.
  const int32_t layerStep = params.scroll == ScrollRule::kHalfLayer ? speed / 2 : speed * 2;
  if (direction == kFacingLeft) {
    if (g.heroX < 150 && g.worldX > 150) {
      g.worldX -= speed;
      g.scrollX -= speed;
      combat.layerScroll -= layerStep;
    } else if (g.worldX > 0) {
      g.heroX -= speed;
      g.worldX -= speed;
    }
  } else {
    if (g.heroX > 420 && g.worldX < 2990) {
      g.worldX += speed;
      g.scrollX += speed;
      combat.layerScroll += layerStep;
    } else {
      g.heroX += speed;
      g.worldX += speed;
    }
  }
}

namespace {

// The walking rule's counter, with walkSpeed even while running.
void AnimationStep() { AdvanceWalkFrame(stage.spriteRecords[combat.pose], combat.walkCounter); }

// Relies on HeroControl having chosen kPoseStand: the crouch pictures are frames 2 and 3 of that
// record, and only firing changes the pose. Turning comes first so that a shot in the same frame
// goes the new way; with both directions held, right wins.
void Crouch() {
  GameState& g = gameState;
  SpriteRecord& stand = stage.spriteRecords[kPoseStand];
  g.heroUpright = 0;
  stand.frame = combat.facing == kFacingRight ? 2 : 3;
  if (InputLeft(combat.joy)) {
    stand.frame = 3;
    combat.facing = kFacingLeft;
  }
  if (InputRight(combat.joy)) {
    stand.frame = 2;
    combat.facing = kFacingRight;
  }
  if (!InputFire(combat.joy)) {
    combat.fireState = kNotFiring;
    return;
  }
  combat.fireState = kFiringLow;
  g.shotY = g.heroY + 68;
  combat.pose = kPoseFire;
  SpriteRecord& fire = stage.spriteRecords[kPoseFire];
  if (combat.facing == kFacingRight) {
    fire.frame = 2;
    g.shotStartX = g.heroX + 80;
    combat.shotDirection = kFacingRight;
  } else {
    fire.frame = 3;
    g.shotStartX = g.heroX - 1;
    combat.shotDirection = kFacingLeft;
  }
}

// Fire wins over movement: the early return keeps the hero in place, facing as he was, while he
// shoots.
void StandFireOrMove(const CombatParams& params) {
  GameState& g = gameState;
  g.heroUpright = 1;
  if (InputFire(combat.joy)) {
    combat.fireState = kFiringHigh;
    g.shotY = g.heroY + 18;
    combat.pose = kPoseFire;
    SpriteRecord& fire = stage.spriteRecords[kPoseFire];
    if (combat.facing == kFacingRight) {
      fire.frame = 0;
      g.shotStartX = g.heroX + 78;
      combat.shotDirection = kFacingRight;
    } else {
      fire.frame = 1;
      g.shotStartX = g.heroX + 1;
      combat.shotDirection = kFacingLeft;
    }
    return;
  }
  combat.fireState = kNotFiring;
  if (InputLeft(combat.joy)) {
    const bool run = InputRun(combat.joy);
    // The pose is chosen before AnimationStep, which advances the record that combat.pose names.
    combat.pose = run ? kPoseRunLeft : kPoseWalkLeft;
    MoveHero(params, kFacingLeft, run ? g.runSpeed : g.walkSpeed);
    AnimationStep();
    combat.facing = kFacingLeft;
  }
  if (InputRight(combat.joy)) {
    const bool run = InputRun(combat.joy);
    combat.pose = run ? kPoseRunRight : kPoseWalkRight;
    MoveHero(params, kFacingRight, run ? g.runSpeed : g.walkSpeed);
    AnimationStep();
    combat.facing = kFacingRight;
  }
}

}  // namespace

// The joystick is read even with the controls off, because the level loop still looks for Escape
// in combat.joy. fireState and heroUpright then keep their last values.
void HeroControl(const CombatParams& params) {
  ReadJoystick(0, combat.joy);
  stage.spriteRecords[kPoseStand].frame = combat.facing == kFacingRight ? 0 : 1;
  combat.pose = kPoseStand;
  if (!combat.controlsOn) return;
  if (InputDown(combat.joy)) {
    Crouch();
  } else {
    StandFireOrMove(params);
  }
}

// Uses the shot ends that the enemy steps set, so it runs after them in the frame. shotToggle 1
// means shoot now; a shot sets it to 0, and the next firing frame only sets it back.
void HeroShotStep(WindowHandle window, const CombatParams& params) {
  GameState& g = gameState;
  if (combat.fireState == kNotFiring) return;
  if (g.shotToggle != 1) {
    g.shotToggle = 1;
    return;
  }
  PlayEffect(window, stage.sfxShot);
  static constexpr Rect kSpark{0, 180, 39, 210};
  int32_t end = 0;
  if (combat.shotDirection == kFacingLeft) {
    end = g.shotLeftEnd;
    if (end > params.leftSparkBeyond) CopyToBackKeyed(end - 10, g.shotY - 10, stage.enemy2, kSpark);
  } else {
    end = g.shotRightEnd;
    // An end of 640 is the screen's edge and gets no spark. A gunman at x 550 moves the end to
    // 570, which puts the spark at 560.
    if (end < 604) CopyToBackKeyed(end - 10, g.shotY - 10, stage.enemy2, kSpark);
  }
  FillBar(window, g.shotStartX, end, g.shotY, 0x000F);
  g.shotToggle = 0;
}
