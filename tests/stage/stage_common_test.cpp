// The scenes' shared procedures: the new game's speeds, the input tests,
// walking, the title band, the exit question and the stage's copies.
#include "game/stage/stage_common.h"

#include <gtest/gtest.h>

#include "engine/display/display.h"
#include "engine/display/drawing.h"
#include "engine/input/joystick.h"
#include "engine/platform/keyboard.h"
#include "engine/platform/messages.h"
#include "game/frontend/config.h"
#include "game/stage/game_state.h"
#include "game/stage/stage_resources.h"
#include "tests/stage/stage_fixture.h"

namespace {

using stage_testing::BackPixel;
using stage_testing::ShownPixel;
using stage_testing::StageTest;

TEST(NewGameReset, SpeedsFollowTheSlowdown) {
  struct Case {
    int32_t slowdown, walk, run;
  } cases[] = {{0, 10, 30}, {100, 7, 20}, {200, 4, 10}, {240, 2, 6}, {400, 2, 6}};
  for (const Case& c : cases) {
    gameState = GameState{};
    configRecord.slowdown = c.slowdown;
    NewGameReset();
    EXPECT_EQ(gameState.walkSpeed, c.walk) << c.slowdown;
    EXPECT_EQ(gameState.runSpeed, c.run) << c.slowdown;
    EXPECT_EQ(gameState.sceneSelector, 1);
    EXPECT_EQ(gameState.worldX, 100);
  }
  configRecord.slowdown = 200;
}

class InputTests : public StageTest {};

// Buttons are compared as a whole word: two together satisfy no test.
TEST_F(InputTests, ButtonWordsAreComparedWhole) {
  Start("");
  struct Case {
    uint32_t buttons;
    bool fire, run, advance, escape;
  } cases[] = {{0, false, false, false, false}, {1, true, false, true, false},
               {2, false, true, false, false},  {3, false, false, false, false},
               {4, false, false, false, false}, {12, false, false, false, true},
               {13, false, false, false, false}};
  for (const Case& c : cases) {
    const JoyInfo joy{0x8000, 0x8000, 0x8000, c.buttons};
    EXPECT_EQ(InputFire(joy), c.fire) << c.buttons;
    EXPECT_EQ(InputRun(joy), c.run) << c.buttons;
    EXPECT_EQ(InputAdvance(joy), c.advance) << c.buttons;
    EXPECT_EQ(InputEscape(joy), c.escape) << c.buttons;
  }
  input.joyCaps[0] = JoyCaps{0, 65535, 0, 65535};
  const JoyInfo left{0, 0x8000, 0x8000, 0}, right{65535, 0x8000, 0x8000, 0},
      down{0x8000, 65535, 0x8000, 0}, centre{0x8000, 0x8000, 0x8000, 0};
  EXPECT_TRUE(InputLeft(left));
  EXPECT_FALSE(InputLeft(centre));
  EXPECT_TRUE(InputRight(right));
  EXPECT_FALSE(InputRight(centre));
  EXPECT_TRUE(InputDown(down));
  EXPECT_FALSE(InputDown(centre));
}

TEST_F(InputTests, RunCountsSpaceTouchedAdvanceOnlySpaceDown) {
  Start("");
  const JoyInfo centre{0x8000, 0x8000, 0x8000, 0};
  platform::SetKeyState(platform::VK_SPACE, true);
  platform::SetKeyState(platform::VK_SPACE, false);
  EXPECT_TRUE(InputRun(centre));   // went down since the last query
  EXPECT_FALSE(InputRun(centre));  // and that is told once
  platform::SetKeyState(platform::VK_SPACE, true);
  platform::SetKeyState(platform::VK_SPACE, false);
  EXPECT_FALSE(InputAdvance(centre));  // only down now counts
}

class Walking : public StageTest {
 protected:
  void SetUp() override {
    Start("");
    LayOutHeroRecordsForTest();
  }
  static void LayOutHeroRecordsForTest() {
    for (auto& record : stage.spriteRecords) record.frame = 0;
  }
};

TEST_F(Walking, AnimationStepsEveryFrameAtTenAndEveryThirdAtFour) {
  struct Case {
    int32_t speed;
    int frames;
    int32_t frameShown;
  } cases[] = {{10, 5, 5}, {4, 9, 3}, {4, 8, 2}};
  for (const Case& c : cases) {
    gameState.walkSpeed = c.speed;
    gameState.heroX = 100;
    WalkState walk;
    stage.spriteRecords[kPoseWalkRight].frame = 0;
    for (int i = 0; i < c.frames; ++i) WalkStep(kFacingRight, walk);
    EXPECT_EQ(stage.spriteRecords[kPoseWalkRight].frame, c.frameShown) << c.speed;
    EXPECT_EQ(gameState.heroX, 100 + c.speed * c.frames);
  }
}

TEST_F(Walking, CycleRunsFromZeroToFourteen) {
  gameState.walkSpeed = 10;
  WalkState walk;
  stage.spriteRecords[kPoseWalkLeft].frame = 13;
  WalkStep(kFacingLeft, walk);
  EXPECT_EQ(stage.spriteRecords[kPoseWalkLeft].frame, 14);
  WalkStep(kFacingLeft, walk);
  EXPECT_EQ(stage.spriteRecords[kPoseWalkLeft].frame, 0);
  EXPECT_EQ(walk.pose, kPoseWalkLeft);
  EXPECT_EQ(walk.facing, kFacingLeft);
}

// Left is taken before right in the same frame: no move, facing right.
TEST_F(Walking, BothDirectionsLeaveTheHeroInPlaceFacingRight) {
  gameState.walkSpeed = 4;
  gameState.heroX = 200;
  WalkState walk{kPoseStand, kFacingLeft, 0};
  WalkStep(kFacingLeft, walk);
  WalkStep(kFacingRight, walk);
  EXPECT_EQ(gameState.heroX, 200);
  EXPECT_EQ(walk.facing, kFacingRight);
  EXPECT_EQ(walk.pose, kPoseWalkRight);
  EXPECT_EQ(walk.counter, 2);
  StandStill(walk);
  EXPECT_EQ(walk.pose, kPoseStand);
  EXPECT_EQ(stage.spriteRecords[kPoseStand].frame, 0);
}

class TitleCard : public StageTest {};

TEST_F(TitleCard, BandDarkensAndColourRisesThenFalls) {
  Start("");
  int32_t t = 0, v = 0;
  for (int i = 0; i < 99; ++i) DrawTitleCard(window, t, v, 200, 200, kLobbyTitleBand, "X");
  EXPECT_EQ(t, 99);
  EXPECT_EQ(v, 198);
  for (int i = 0; i < 100; ++i) DrawTitleCard(window, t, v, 200, 200, kLobbyTitleBand, "X");
  EXPECT_EQ(v, -2);
  // The band's rows and columns, inclusive; its high byte is 1.
  EXPECT_EQ(BackPixel(180, 195) >> 8, 1);
  EXPECT_EQ(BackPixel(399, 221) >> 8, 1);
  EXPECT_EQ(BackPixel(179, 195), 0);
  EXPECT_EQ(BackPixel(400, 195), 0);
  EXPECT_EQ(BackPixel(180, 194), 0);
  EXPECT_EQ(BackPixel(180, 222), 0);
  // From 200 on nothing is drawn, and the counter stops at 220.
  ClearBackSurface(window);
  for (int i = 0; i < 40; ++i) DrawTitleCard(window, t, v, 200, 200, kLobbyTitleBand, "X");
  EXPECT_EQ(t, 220);
  EXPECT_EQ(BackPixel(180, 195), 0);
}

TEST_F(TitleCard, HiddenTitleStillCounts) {
  Start("");
  int32_t t = 0, v = 0;
  DrawTitleCard(window, t, v, 200, 200, kLobbyTitleBand, "X", false);
  EXPECT_EQ(t, 1);
  EXPECT_EQ(v, 0);
  EXPECT_EQ(BackPixel(180, 195), 0);
}

class ExitQuestion : public StageTest {};

TEST_F(ExitQuestion, AnswersByKeyAndButton) {
  struct Case {
    const char* script;
    ExitAnswer answer;
  } cases[] = {
      {"1 Ctrl", ExitAnswer::kQuit},
      {"1 Space", ExitAnswer::kResume},
      {"1 Ctrl+Space", ExitAnswer::kQuit},  // both in one poll: quit
      {"1 joy 32768 32768 1", ExitAnswer::kQuit},
      {"1 joy 32768 32768 2", ExitAnswer::kResume},
      // Esc and two buttons together are no answer; the later Space is.
      {"1-5 Esc\n1-5 joy 32768 32768 3\n9 Space", ExitAnswer::kResume},
  };
  for (const Case& c : cases) {
    Start(c.script);
    EXPECT_EQ(ConfirmExit(window), c.answer) << c.script;
    const bool quit = c.answer == ExitAnswer::kQuit;
    EXPECT_EQ(gameState.stageEnd, quit ? 1 : 0) << c.script;
    EXPECT_EQ(gameState.quitFlag, quit ? 1 : 0) << c.script;
    TearDown();
  }
}

// The question is drawn over the back buffer as the flip left it and shown.
TEST_F(ExitQuestion, DrawnOverTheBackBufferAndShown) {
  Start("2 Space");
  ClearBackSurface(window);
  FlipScreen();  // frame 1 shown: black; the back buffer holds the frame before
  EXPECT_EQ(ConfirmExit(window), ExitAnswer::kResume);
  bool white = false;
  for (int x = 150; x < 380 && !white; ++x) {
    for (int y = 200; y < 216 && !white; ++y) white = ShownPixel(x, y) == 0xFFFF;
  }
  EXPECT_TRUE(white);
  EXPECT_EQ(ShownPixel(10, 10), 0);
}

// Over a bright frame (a title card at its brightest, say) the question
// stands on a dark panel: behind its letters nothing keeps more than a
// sixteenth of its light, and outside the panel the frame is as it was.
TEST_F(ExitQuestion, StandsOnADarkPanelSoNoTitleShowsThrough) {
  Start("2 Space");
  int pitch = 0;
  uint16_t* back = LockBackSurface(window, pitch);
  ASSERT_NE(back, nullptr);
  for (int y = 0; y < 480; ++y) std::fill_n(back + y * (pitch / 2), 640, uint16_t{0xFFFF});
  UnlockBackSurface(window);
  EXPECT_EQ(ConfirmExit(window), ExitAnswer::kResume);
  const uint16_t outline = static_cast<uint16_t>(PackRgb565(155, 55, 155));
  int letters = 0, dimmed = 0, other = 0;
  // The combat titles' band (x 130 to 499) and rows 195 to 221, and the
  // answers' line below.
  for (int y = 195; y < 258; ++y) {
    for (int x = 130; x < 500; ++x) {
      const uint16_t p = ShownPixel(x, y);
      if (p == 0xFFFF || p == outline) {
        ++letters;
      } else if (p == ((0xFFFF >> 4) & 0x0861)) {
        ++dimmed;
      } else {
        ++other;
      }
    }
  }
  EXPECT_GT(letters, 500);
  EXPECT_GT(dimmed, 5 * letters);
  EXPECT_EQ(other, 0);
  // White letters only where the question's glyphs are: rows 200 to 215.
  for (int x = 130; x < 500; ++x) EXPECT_NE(ShownPixel(x, 222), 0xFFFF) << x;
  EXPECT_EQ(ShownPixel(10, 10), 0xFFFF);
  EXPECT_EQ(ShownPixel(520, 230), 0xFFFF);
}

TEST_F(ExitQuestion, EndsAtOnceWhenTheProgramMustEnd) {
  Start("");
  platform::AddPresentOverlay([](uint16_t*, int) {
    if (platform::FrameCount() >= 3) platform::RequestProgramEnd();
  });
  EXPECT_EQ(ConfirmExit(window), ExitAnswer::kQuit);
  EXPECT_EQ(gameState.stageEnd, 1);
  EXPECT_EQ(gameState.quitFlag, 1);
  EXPECT_LE(platform::FrameCount(), 4u);
}

class StageCopies : public StageTest {};

TEST_F(StageCopies, EmptyRectanglesAreNoOpsAndEdgesRefuseWhole) {
  Start("");
  SurfaceHandle picture;
  ASSERT_EQ(CreateOffscreenSurface(window, picture, 100, 50, 0), 1);
  for (auto& p : picture->pixels) p = 0x1234;
  ClearBackSurface(window);
  // Empty: a scroll offset of 0 or 640 gives one.
  EXPECT_EQ(CopyToBack(0, 0, picture, Rect{0, 0, 0, 50}), 0);
  EXPECT_EQ(CopyToBack(0, 0, picture, Rect{30, 0, 30, 50}), 0);
  EXPECT_EQ(CopyToBackKeyed(0, 0, picture, Rect{0, 10, 100, 10}), 0);
  EXPECT_EQ(BackPixel(0, 0), 0);
  // Reaching past the right or bottom edge or starting left of it: refused,
  // nothing written.
  EXPECT_NE(CopyToBack(600, 0, picture, Rect{0, 0, 100, 50}), 0);
  EXPECT_NE(CopyToBackKeyed(0, 450, picture, Rect{0, 0, 100, 50}), 0);
  EXPECT_NE(CopyToBack(-1, 0, picture, Rect{0, 0, 100, 50}), 0);
  EXPECT_EQ(BackPixel(639, 0), 0);
  EXPECT_EQ(BackPixel(600, 10), 0);
  EXPECT_EQ(BackPixel(0, 479), 0);
  // A picture that failed to load draws nothing.
  EXPECT_NE(CopyToBack(0, 0, SurfaceHandle{}, Rect{0, 0, 10, 10}), 0);
  // An ordinary copy lands.
  EXPECT_EQ(CopyToBack(540, 430, picture, Rect{0, 0, 100, 50}), 0);
  EXPECT_EQ(BackPixel(639, 479), 0x1234);
}

}  // namespace
