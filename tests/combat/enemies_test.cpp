// The gunman, the floor runner, the grabber and their explosions.
#include "game/stage/enemies.h"

#include <gtest/gtest.h>

#include "game/stage/combat.h"
#include "game/stage/game_state.h"
#include "game/stage/stage_common.h"
#include "game/stage/stage_resources.h"
#include "tests/combat/combat_fixture.h"

namespace combat_test {
namespace {

using EnemiesTest = CombatTest;

// Brings a gunman in on the next step.
void SpawnGunmanNext() {
  combat.gunman = Gunman{};
  combat.gunman.spawnTimer = 100;
}

TEST_F(EnemiesTest, GunmanSideFollowsTheHero) {
  for (int32_t heroX : {300, 301}) {
    SpawnGunmanNext();
    gameState.heroX = heroX;
    GunmanStep(window, kB70FloorParams);
    EXPECT_EQ(combat.gunman.active, 1);
    EXPECT_EQ(combat.gunman.energy, 10);
    EXPECT_EQ(combat.gunman.side, heroX > 300 ? kGunmanLeft : kGunmanRight);
    EXPECT_EQ(combat.gunman.x, heroX > 300 ? 40 : 550);
  }
}

// Energy a hero loses in a whole cycle of a gunman (6 x 21 frames), standing
// or crouching the whole time.
int32_t CycleDamage(WindowHandle window, const CombatParams& params, uint8_t upright,
                    int32_t frameOfCycle[6]) {
  combat.gunman = Gunman{};
  combat.gunman.active = 1;
  combat.gunman.x = 550;
  combat.gunman.side = kGunmanRight;
  combat.gunman.energy = 10;
  combat.gunman.frameTimer = 20;
  combat.gunman.frame = 5;  // the next step starts frame 0
  gameState.heroUpright = upright;
  gameState.heroX = 200;
  gameState.heroEnergy = 1000;
  for (int f = 0; f < 6; ++f) frameOfCycle[f] = 0;
  for (int i = 0; i < 126; ++i) {
    const int32_t before = gameState.heroEnergy;
    GunmanStep(window, params);
    frameOfCycle[combat.gunman.frame] += before - gameState.heroEnergy;
  }
  return 1000 - gameState.heroEnergy;
}

TEST_F(EnemiesTest, GunmanHeightsAndDamageByScene) {
  struct Case {
    const CombatParams* params;
    int32_t standing[6], crouching[6];
  };
  // 21 frames a picture frame, a shot every second one: 11 shots.
  const Case cases[] = {
      {&kElevatorHallParams, {22, 0, 22, 0, 0, 0}, {0, 0, 0, 0, 22, 0}},
      {&kB70FloorParams, {22, 0, 33, 0, 0, 0}, {0, 0, 0, 0, 22, 0}},
      {&kPowerPassageParams, {22, 0, 22, 0, 0, 0}, {0, 0, 0, 0, 22, 0}},
  };
  for (const Case& c : cases) {
    int32_t byFrame[6];
    CycleDamage(window, *c.params, 1, byFrame);
    for (int f = 0; f < 6; ++f) EXPECT_EQ(byFrame[f], c.standing[f]) << c.params->scene << " " << f;
    CycleDamage(window, *c.params, 0, byFrame);
    for (int f = 0; f < 6; ++f)
      EXPECT_EQ(byFrame[f], c.crouching[f]) << c.params->scene << " " << f;
  }
}

TEST_F(EnemiesTest, GunmanShotLinesAndEnds) {
  combat.gunman = Gunman{1, 0, 40, kGunmanLeft, 10, 0, 0, 11, 1, 0};
  gameState.heroX = 300;
  gameState.heroUpright = 1;
  FillBack(0);
  GunmanStep(window, kB70FloorParams);  // frame 0, fires at 325 from x + 48
  EXPECT_EQ(BackPixel(88, 326), 0xF00F);
  EXPECT_EQ(BackPixel(329, 326), 0xF00F);
  EXPECT_EQ(BackPixel(330, 326), 0);  // ends on the hero at heroX + 30
  gameState.heroUpright = 0;
  FillBack(0);
  GunmanStep(window, kB70FloorParams);  // fired last frame: quiet
  EXPECT_EQ(BackPixel(200, 326), 0);
  FillBack(0);
  GunmanStep(window, kB70FloorParams);  // a miss runs to the screen's edge
  EXPECT_EQ(BackPixel(637, 326), 0xF00F);
}

// On either side: the hero shoots toward him, standing, from across the
// screen.
TEST_F(EnemiesTest, StandingShotsKillTheGunmanInTenHitsOnHisDarkFrames) {
  struct Side {
    const char* name;
    int32_t side, gunmanX, heroX, facing;
    int32_t shotEndAtFirst, shotEndOnHim;  // the shot's end on the gunman's side
  } sides[] = {
      {"gunman on the right", kGunmanRight, 550, 200, kFacingRight, 640, 570},
      {"gunman on the left", kGunmanLeft, 40, 300, kFacingLeft, 0, 80},
  };
  for (const Side& c : sides) {
    int32_t& shotEnd = c.side == kGunmanRight ? gameState.shotRightEnd : gameState.shotLeftEnd;
    combat = CombatState{};
    combat.gunman = Gunman{1, 0, c.gunmanX, c.side, 10, 0, 1, 11, 0, 0};
    gameState.heroX = c.heroX;
    gameState.heroUpright = 0;  // his frame-1 shots do not fire anyway
    combat.fireState = kFiringHigh;
    combat.shotDirection = c.facing;
    shotEnd = c.shotEndAtFirst;
    int steps = 0;
    while (combat.gunman.active && steps < 100) {
      GunmanStep(window, kB70FloorParams);
      ++steps;
      if (steps == 2) {
        EXPECT_EQ(shotEnd, c.shotEndOnHim) << c.name;
        EXPECT_EQ(combat.gunman.energy, 9) << c.name;
      }
    }
    EXPECT_EQ(steps, 20) << c.name;
    EXPECT_EQ(shotEnd, c.shotEndAtFirst) << c.name;
    EXPECT_EQ(combat.gunman.blinkCounter, 0) << c.name;
    EXPECT_EQ(combat.gunmanExplosion.on, 1) << c.name;

    // A crouching shot passes under him and never hurts.
    combat.gunman = Gunman{1, 0, c.gunmanX, c.side, 10, 0, 1, 11, 0, 0};
    combat.fireState = kFiringLow;
    shotEnd = c.shotEndOnHim;
    for (int i = 0; i < 40; ++i) GunmanStep(window, kB70FloorParams);
    EXPECT_EQ(combat.gunman.energy, 10) << c.name;
    EXPECT_EQ(shotEnd, c.shotEndAtFirst) << c.name;
  }
}

// A runner from either side: reaching the hero costs him 20 and it explodes;
// a crouching shot toward it stops it for nothing, a standing one does not.
TEST_F(EnemiesTest, RunnersFromEitherSideHitForTwentyAndStopOnlyForACrouchingShot) {
  struct Side {
    const char* name;
    uint8_t lastCameFromTheLeft;  // the next one comes from the other side
    int32_t reachedHeroX;         // a hero it reaches on its first step
    int32_t shooterX, facing;     // a hero across the screen, shooting toward it
  } sides[] = {
      {"from the right", 0, 590, 300, kFacingRight},
      {"from the left", 1, 10, 300, kFacingLeft},
  };
  for (const Side& c : sides) {
    for (uint8_t upright : {0, 1}) {
      combat = CombatState{};
      combat.runner.timer = 200;
      combat.runner.movingLeft = c.lastCameFromTheLeft;
      gameState.heroX = c.reachedHeroX;
      gameState.heroUpright = upright;
      gameState.heroEnergy = 100;
      RunnerStep(window, kB70FloorParams);
      EXPECT_EQ(combat.runner.active, 0) << c.name;
      EXPECT_EQ(gameState.heroEnergy, 80) << c.name << ", upright " << int{upright};
      EXPECT_EQ(combat.runnerExplosion.on, 1) << c.name;
    }
    for (int32_t fire : {kFiringLow, kFiringHigh}) {
      combat = CombatState{};
      combat.runner.timer = 200;
      combat.runner.movingLeft = c.lastCameFromTheLeft;
      gameState.heroX = c.shooterX;
      gameState.heroEnergy = 100;
      gameState.shotLeftEnd = 0;
      gameState.shotRightEnd = 640;
      combat.fireState = fire;
      combat.shotDirection = c.facing;
      RunnerStep(window, kB70FloorParams);
      EXPECT_EQ(combat.runner.active, fire == kFiringLow ? 0 : 1) << c.name << ", fire " << fire;
      EXPECT_EQ(combat.runnerExplosion.on, fire == kFiringLow ? 1 : 0) << c.name;
      EXPECT_EQ(gameState.heroEnergy, 100) << c.name;
    }
  }
}

TEST_F(EnemiesTest, RunnerRules) {
  // With walkSpeed 4 a runner from x 0 moves 12 a frame and leaves after 53.
  gameState.heroX = 700;  // out of its way
  combat.runner = Crawler{};
  combat.runner.timer = 200;
  combat.runner.movingLeft = 1;  // the next one comes from the left
  int frames = 0;
  do {
    RunnerStep(window, kB70FloorParams);
    ++frames;
  } while (combat.runner.active && frames < 100);
  EXPECT_EQ(frames, 53);
  EXPECT_EQ(combat.runner.x, 636);

  // The first runner of a scene comes from the right; it reaches a hero at
  // 570 on its second step (both sides, and the shots: the test below).
  combat = CombatState{};
  combat.runner.timer = 200;
  gameState.heroX = 570;
  gameState.heroUpright = 0;
  gameState.heroEnergy = 100;
  RunnerStep(window, kB70FloorParams);
  EXPECT_EQ(combat.runner.x, 627);
  EXPECT_EQ(combat.runner.active, 1);
  RunnerStep(window, kB70FloorParams);
  EXPECT_EQ(combat.runner.active, 0);
  EXPECT_EQ(gameState.heroEnergy, 80);
  EXPECT_EQ(combat.runnerExplosion.on, 1);
}

TEST_F(EnemiesTest, RunnerSoundsByScene) {
  // Moving left the power passage's runner sounds like an explosion, the
  // other scenes' like the elevator; moving right always like the elevator.
  for (const CombatParams* params : {&kB70FloorParams, &kPowerPassageParams}) {
    combat = CombatState{};
    combat.runner = Crawler{1, 0, 639, 1, 3, 0, 0};
    gameState.heroX = 0;
    const size_t before = EffectsPlayed().size();
    RunnerStep(window, *params);
    const auto effects = EffectsPlayed();
    ASSERT_EQ(effects.size(), before + 1);
    EXPECT_NE(effects.back().find(params->scene == 6 ? "bomb.sfx" : "ele.sfx"), std::string::npos)
        << effects.back();
  }
}

TEST_F(EnemiesTest, GrabberHoldsAStandingHeroFor51Frames) {
  struct Case {
    const CombatParams* params;
    int32_t lost;
  };
  for (const Case& c : {Case{&kB70FloorParams, 8}, Case{&kSystemFightParams, 16}}) {
    combat = CombatState{};
    combat.controlsOn = 1;
    combat.grabber.timer = 300;
    gameState.heroX = 400;
    gameState.heroUpright = 1;
    gameState.heroEnergy = 200;
    int held = 0;
    for (int i = 0; i < 200 && (combat.grabber.active || i == 0); ++i) {
      GrabberStep(window, *c.params);
      if (combat.grabber.held > 0 || combat.controlsOn == 0) ++held;
      if (combat.grabber.frame == 1) {
        EXPECT_EQ(combat.grabber.x, 420);
      }
    }
    EXPECT_EQ(held, 50) << "frames with held > 0; the 51st lets go";
    EXPECT_EQ(combat.controlsOn, 1);
    EXPECT_EQ(combat.grabber.active, 0);
    EXPECT_EQ(200 - gameState.heroEnergy, c.lost) << c.params->scene;
  }
}

TEST_F(EnemiesTest, CrouchingHeroIsNotGrabbedAndAStandingShotStopsIt) {
  combat = CombatState{};
  combat.grabber.timer = 300;
  gameState.heroX = 300;
  gameState.heroUpright = 0;
  for (int i = 0; i < 60 && (combat.grabber.active || i == 0); ++i) {
    GrabberStep(window, kB70FloorParams);
    EXPECT_EQ(combat.grabber.held, 0);
  }
  for (int32_t fire : {kFiringHigh, kFiringLow}) {
    combat = CombatState{};
    combat.grabber.timer = 300;
    gameState.heroUpright = 1;
    gameState.shotRightEnd = 640;
    combat.fireState = fire;
    combat.shotDirection = 1;
    GrabberStep(window, kB70FloorParams);
    EXPECT_EQ(combat.grabber.active, fire == kFiringHigh ? 0 : 1);
  }
}

TEST_F(EnemiesTest, GrabberLeavingTheScreenWhileHoldingLetsTheHeroGo) {
  // Moving right it is put back on the hero at heroX;
  // with the hero at 624 its next step passes 634 and it leaves while holding him.
  combat = CombatState{};
  combat.grabber = Crawler{1, 0, 614, 0, 0, 0, 0};
  gameState.heroX = 624;
  gameState.heroUpright = 1;
  GrabberStep(window, kB70FloorParams);
  ASSERT_GT(combat.grabber.held, 0);
  ASSERT_EQ(combat.controlsOn, 0);
  GrabberStep(window, kB70FloorParams);
  EXPECT_EQ(combat.grabber.active, 0);
  EXPECT_EQ(combat.grabber.held, 0);
  EXPECT_EQ(combat.controlsOn, 1);
}

TEST_F(EnemiesTest, CopiesPastTheScreenEdgeAreRefusedWhole) {
  // A runner at x 627 (29 wide) and the right gunman's explosion at x + 22
  // from 550 would reach past column 639: nothing of them is drawn, and
  // nothing wraps onto the next row.
  FillBack(0);
  combat = CombatState{};
  combat.runner = Crawler{1, 0, 639, 1, 1, 0, 0};
  gameState.heroX = 0;
  RunnerStep(window, kB70FloorParams);
  combat.gunmanExplosion = Explosion{1, 0, 550};
  ExplosionStep(true, false, false);
  for (int y = 280; y < 400; ++y) {
    for (int x = 0; x < 64; ++x) ASSERT_EQ(BackPixel(x, y), 0) << x << "," << y;
  }
  int drawn = 0;
  for (int y = 350; y < 427; ++y) {
    for (int x = 550; x < 629; ++x) drawn += BackPixel(x, y) != 0;
  }
  // The middle copy at (550, 350) fits and is drawn; the one at x 572 is not.
  for (int y = 310; y < 350; ++y) {
    for (int x = 630; x < 640; ++x) ASSERT_EQ(BackPixel(x, y), 0) << x << "," << y;
  }
  EXPECT_GT(drawn, 0);
}

TEST_F(EnemiesTest, ExplosionRunsFiveFrames) {
  combat.runnerExplosion = Explosion{1, 0, 300};
  int frames = 0;
  while (combat.runnerExplosion.on && frames < 10) {
    ExplosionStep(true, true, true);
    ++frames;
  }
  EXPECT_EQ(frames, 5);
  EXPECT_EQ(combat.runnerExplosion.frame, 0);
}

}  // namespace
}  // namespace combat_test
