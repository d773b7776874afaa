// The hero's side of a combat frame: scrolling, controls, shot, energy bar.
#include <gtest/gtest.h>

#include "engine/platform/keyboard.h"
#include "game/stage/combat.h"
#include "game/stage/game_state.h"
#include "game/stage/stage_resources.h"
#include "tests/combat/combat_fixture.h"

namespace combat_test {
namespace {

using HeroTest = CombatTest;

// One row of the movement table: the state before a single MoveHero call and the four values after
// it. scrollX has no starting column because each row begins at 1000, so a scrollXAfter of 1010
// means the scenery moved 10 to the right.
struct MoveCase {
  const char* what;
  const CombatParams* params;
  // direction is 1 for right and 0 for left.
  int32_t direction, speed, heroX, worldX, layer;
  int32_t heroXAfter, worldXAfter, scrollXAfter, layerAfter;
};

// A step either scrolls or walks. Scrolling holds heroX and moves worldX, scrollX and the layer;
// walking moves heroX and worldX and leaves the other two. The layer's rate comes from the params:
// 10 to the right takes it from 100 to 105 in the hall but to 120 on B70. At speed 5 to the left
// the hall's half step is 2, so 100 becomes 98. The fixed screen changes heroX alone.
TEST_F(HeroTest, ScrollingStopsAtWorldX150And2990) {
  const MoveCase cases[] = {
      {"right past 420 scrolls", &kElevatorHallParams, 1, 10, 421, 1000, 100, 421, 1010, 1010, 105},
      {"right at 420 walks", &kElevatorHallParams, 1, 10, 420, 1000, 100, 430, 1010, 1000, 100},
      {"right at 2990 walks on", &kElevatorHallParams, 1, 10, 421, 2990, 100, 431, 3000, 1000, 100},
      {"right at 2989 still scrolls", &kB70FloorParams, 1, 10, 421, 2989, 100, 421, 2999, 1010,
       120},
      {"left below 150 scrolls", &kB70FloorParams, 0, 10, 149, 151, 100, 149, 141, 990, 80},
      {"left at worldX 150 walks", &kElevatorHallParams, 0, 10, 149, 150, 100, 139, 140, 1000, 100},
      {"left odd speed halves toward zero", &kElevatorHallParams, 0, 5, 100, 500, 100, 100, 495,
       995, 98},
      {"left at worldX 0 stays", &kPowerPassageParams, 0, 10, 10, 0, 100, 10, 0, 1000, 100},
      {"left at worldX 4 passes below 0", &kPowerPassageParams, 0, 10, 30, 4, 100, 20, -6, 1000,
       100},
      {"fixed screen right stops at 529", &kSystemFightParams, 1, 10, 529, 50, 0, 529, 50, 1000, 0},
      {"fixed screen right below 529", &kSystemFightParams, 1, 10, 528, 50, 0, 538, 50, 1000, 0},
      {"fixed screen left stops at 20", &kSystemFightParams, 0, 10, 20, 50, 0, 20, 50, 1000, 0},
  };
  for (const MoveCase& c : cases) {
    gameState.heroX = c.heroX;
    gameState.worldX = c.worldX;
    // Far from 0 and 2559, the ends ClampScroll keeps, so the table shows the step alone.
    gameState.scrollX = 1000;
    combat.layerScroll = c.layer;
    MoveHero(*c.params, c.direction, c.speed);
    EXPECT_EQ(gameState.heroX, c.heroXAfter) << c.what;
    EXPECT_EQ(gameState.worldX, c.worldXAfter) << c.what;
    EXPECT_EQ(gameState.scrollX, c.scrollXAfter) << c.what;
    EXPECT_EQ(combat.layerScroll, c.layerAfter) << c.what;
  }
}

// The two values treat their ends differently: scrollX sticks at 0 or 2559, while the layer comes
// round, 641 to 0 and -1 to 640.
TEST_F(HeroTest, ScrollValuesClampAndWrap) {
  gameState.scrollX = 2600;
  combat.layerScroll = 641;
  ClampScroll();
  EXPECT_EQ(gameState.scrollX, 2559);
  EXPECT_EQ(combat.layerScroll, 0);
  gameState.scrollX = -3;
  combat.layerScroll = -1;
  ClampScroll();
  EXPECT_EQ(gameState.scrollX, 0);
  EXPECT_EQ(combat.layerScroll, 640);
}

TEST_F(HeroTest, SceneryPairFollowsTheScroll) {
  // Left end at scroll 0 (the empty second half is no error), the middle and
  // the right end at the last page.
  for (int32_t scroll : {0, 700, 2559}) {
    gameState.scrollX = scroll;
    FillBack(0x1234);
    DrawNearScenery(stage.mdbr01, stage.mdbr02, stage.mdbr03, false);
    // Scroll 700 is page 1 with offset 60, so both halves come from mdbr02. Scroll 2559 is page 3
    // with offset 639: one column of mdbr02, then mdbr03.
    const int32_t o = scroll % 640;
    const auto& first = scroll / 640 == 0 ? *stage.mdbr01 : *stage.mdbr02;
    const auto& second = scroll / 640 == 3 ? *stage.mdbr03 : *stage.mdbr02;
    EXPECT_EQ(BackPixel(0, 200), testing_support::PixelAt(first, o, 200)) << scroll;
    // The first picture fills 640 - o columns, so screen column 639 shows column o - 1 of the
    // second. At offset 0 there is no such column.
    if (o > 0) {
      EXPECT_EQ(BackPixel(639, 200), testing_support::PixelAt(second, o - 1, 200)) << scroll;
    }
  }
}

TEST_F(HeroTest, CrouchFiresLowAndStandingFireHoldsStill) {
  gameState.heroX = 200;
  gameState.heroY = 297;
  gameState.worldX = 500;
  combat.facing = 0;
  // Right turns the crouching hero from facing 0 to 1 but does not move him. The shot starts 80
  // right of heroX and 68 below the heroY set above.
  Script("0-1 Down+Ctrl+Right");
  HeroControl(kB70FloorParams);
  EXPECT_EQ(gameState.heroUpright, 0);
  EXPECT_EQ(combat.fireState, kFiringLow);
  EXPECT_EQ(combat.facing, 1);
  EXPECT_EQ(combat.pose, kPoseFire);
  EXPECT_EQ(stage.spriteRecords[kPoseFire].frame, 2);
  EXPECT_EQ(gameState.shotStartX, 280);
  EXPECT_EQ(gameState.shotY, 365);
  EXPECT_EQ(gameState.heroX, 200);

  // Facing is still 1 from the first half, which is what lets Left show that it has no effect
  // while he fires upright. The start is now 278 and 315, which is 78 right and 18 down.
  Script("0-1 Ctrl+Left");
  HeroControl(kB70FloorParams);
  EXPECT_EQ(gameState.heroUpright, 1);
  EXPECT_EQ(combat.fireState, kFiringHigh);
  EXPECT_EQ(combat.shotDirection, 1);  // fire does not turn him
  EXPECT_EQ(gameState.shotStartX, 278);
  EXPECT_EQ(gameState.shotY, 315);
  EXPECT_EQ(gameState.heroX, 200);
  EXPECT_EQ(gameState.worldX, 500);
}

TEST_F(HeroTest, RunAndWalkSpeedsFromTheNewGame) {
  for (int32_t slowdown : {0, 200}) {
    NewGame(slowdown);
    // Between 150 and 420 on the screen a step walks instead of scrolling, so the speed can be
    // read from heroX.
    gameState.heroX = 200;
    gameState.worldX = 500;
    Script("0-1 Right");
    HeroControl(kB70FloorParams);
    EXPECT_EQ(gameState.heroX, 200 + gameState.walkSpeed);
    EXPECT_EQ(combat.pose, kPoseWalkRight);
    Script("0-1 Left+Space");
    HeroControl(kB70FloorParams);
    // The second step starts where the first ended, so both speeds appear in the sum.
    EXPECT_EQ(gameState.heroX, 200 + gameState.walkSpeed - gameState.runSpeed);
    EXPECT_EQ(combat.pose, kPoseRunLeft);
    EXPECT_EQ(combat.facing, 0);
  }
}

TEST_F(HeroTest, ControlsOffLeaveTheStandingPoseAndTheFireState) {
  combat.controlsOn = 0;
  // A firing state set beforehand, so that a reset by HeroControl would show.
  combat.fireState = kFiringHigh;
  combat.facing = 0;
  gameState.heroX = 200;
  Script("0-1 Left+Ctrl+Down");
  HeroControl(kB70FloorParams);
  EXPECT_EQ(combat.pose, kPoseStand);
  EXPECT_EQ(stage.spriteRecords[kPoseStand].frame, 1);
  EXPECT_EQ(combat.fireState, kFiringHigh);
  EXPECT_EQ(gameState.heroX, 200);
}

TEST_F(HeroTest, ShotShowsEveryOtherFrameWithItsSpark) {
  combat.fireState = kFiringHigh;
  combat.shotDirection = 1;
  gameState.shotStartX = 278;
  gameState.shotY = 315;
  gameState.shotRightEnd = 570;
  // 1 means the coming call draws. Each call flips the toggle, so the second one below leaves the
  // surface black.
  gameState.shotToggle = 1;
  FillBack(0);
  HeroShotStep(window, kB70FloorParams);
  EXPECT_EQ(gameState.shotToggle, 0);
  EXPECT_EQ(BackPixel(300, 316), 0x0F00);  // 0x000F, high byte first
  EXPECT_EQ(BackPixel(600, 316), 0);       // the line ends at 570, the spark at 598
  bool spark = false;
  // Row 310 lies above the shot's line, so a lit pixel here can only belong to the spark.
  for (int x = 560; x < 599; ++x) spark = spark || BackPixel(x, 310) != 0;
  EXPECT_TRUE(spark);
  FillBack(0);
  HeroShotStep(window, kB70FloorParams);
  EXPECT_EQ(gameState.shotToggle, 1);
  EXPECT_EQ(BackPixel(300, 316), 0);
}

// The bar takes two columns a point: 200 lights 400 columns and 1 lights 2. Without a floor at
// zero, -40 would ask for a width of -80.
TEST_F(HeroTest, EnergyBarBelowZeroIsEmpty) {
  for (int32_t energy : {200, 1, 0, -1, -40}) {
    gameState.heroEnergy = energy;
    FillBack(0);
    DrawEnergy(window);
    int lit = 0;
    for (int x = 62; x < 640; ++x) lit += BackPixel(x, 451) != 0;  // right of "ENERGY"
    EXPECT_EQ(lit, energy > 0 ? energy * 2 : 0) << energy;
  }
}

TEST_F(HeroTest, ShotSparkPastTheLeftEdgeIsRefusedWhole) {
  // A shot ending at x 6 puts its spark at x -4: nothing of it is drawn,
  // and nothing lands at the end of the row above.
  combat.fireState = kFiringHigh;
  combat.shotDirection = 0;
  gameState.shotStartX = 200;
  gameState.shotY = 315;
  gameState.shotLeftEnd = 6;
  gameState.shotToggle = 1;
  FillBack(0);
  HeroShotStep(window, kB70FloorParams);
  for (int y = 300; y < 340; ++y) {
    for (int x = 0; x < 36; ++x) {
      // Rows 316 to 318 hold the shot's own line, which does reach x 6, so they are left out near
      // the left edge.
      if (y < 316 || y > 318) {
        ASSERT_EQ(BackPixel(x, y), 0) << x << "," << y;
      }
    }
    // No row is left out here: the shot runs left from 200, so a lit pixel in these columns would
    // be a spark that wrapped round.
    for (int x = 600; x < 640; ++x) ASSERT_EQ(BackPixel(x, y), 0) << x << "," << y;
  }
}

}  // namespace
}  // namespace combat_test
