// Scenes 1 to 3 played headless on the real content: walking, the lobby
// conversation, the wallet, the taxi stop and its ride, and the way the
// scenes chain.
#include "game/stage/scenes.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/display/display.h"
#include "engine/platform/messages.h"
#include "game/stage/game_state.h"
#include "game/stage/stage_driver.h"
#include "game/stage/stage_resources.h"
#include "tests/stage/stage_fixture.h"

namespace {

using stage_testing::StageTest;

class HotelScenes : public StageTest {
 protected:
  // Ends the run once the given frame is reached.
  static void EndProgramAtFrame(uint64_t frame) {
    platform::AddPresentOverlay([frame](uint16_t*, int) {
      if (platform::FrameCount() >= frame) platform::RequestProgramEnd();
    });
  }
  std::vector<int64_t> ScenesEntered() const {
    std::vector<int64_t> scenes;
    for (const std::string& line : Events("scene")) scenes.push_back(Field(line, "scene"));
    return scenes;
  }
  std::vector<int64_t> EffectFrames(const std::string& file) const {
    std::vector<int64_t> frames;
    for (const std::string& line : Events("effect")) {
      const std::string name = TextField(line, "file");
      if (name.size() >= file.size() &&
          name.compare(name.size() - file.size(), file.size(), file) == 0) {
        frames.push_back(Field(line, "frame"));
      }
    }
    return frames;
  }
};

// Walking left for ten frames from the stage's start at x 400.
TEST_F(HotelScenes, WalkingSpeedComesFromTheSlowdown) {
  struct Case {
    int32_t slowdown, heroX;
  } cases[] = {{0, 300}, {200, 360}};
  for (const Case& c : cases) {
    Start("10-19 Left\n40 Esc\n41 Ctrl", c.slowdown);
    gameState.talkDone = 1;
    RunStage(window);
    EXPECT_EQ(gameState.heroX, c.heroX) << c.slowdown;
    EXPECT_EQ(gameState.quitFlag, 1);
    TearDown();
  }
}

TEST_F(HotelScenes, ConversationAdvancesOncePerPress) {
  // Space held for twenty frames; then button 1 overlapping a second Space:
  // both must be let go before the next press counts.
  Start("10-30 Space\n50-60 Space\n55-70 joy 32768 32768 1\n80 Space");
  EndProgramAtFrame(100);
  RunStage(window);
  EXPECT_EQ(gameState.talkStep, 3);
  EXPECT_EQ(gameState.talkDone, 0);
  EXPECT_EQ(gameState.heroX, 400);
}

TEST_F(HotelScenes, WholeConversationThenTheHeroWalksOn) {
  std::string script;
  for (int press = 0; press < 10; ++press) script += std::to_string(10 + 10 * press) + " Space\n";
  // Before the last press the hero cannot move.
  script += "90-95 Right\n120-160 Right\n";
  Start(script);
  EndProgramAtFrame(200);
  RunStage(window);
  EXPECT_EQ(gameState.talkDone, 1);
  // 29 steps of 4 take him past 515 into the second room at (0, 275).
  EXPECT_EQ(ScenesEntered(), (std::vector<int64_t>{1, 2}));
  EXPECT_EQ(gameState.heroY, 275);
}

// The wallet is picked up only strictly between x 360 and 420.
TEST_F(HotelScenes, WalletOnlyStrictlyBetween360And420) {
  struct Case {
    int32_t heroX;
    bool found;
  } cases[] = {{360, false}, {361, true}, {390, true}, {419, true}, {420, false}};
  for (const Case& c : cases) {
    Start("5 Space\n20 Esc\n21 Ctrl");
    LoadStageResources();
    gameState.heroX = c.heroX;
    gameState.heroY = 275;
    SceneLobbyRoom(window);
    EXPECT_EQ(gameState.eventFlags[0], c.found ? 1 : 0) << c.heroX;
    EXPECT_EQ(EffectFrames("cursormv.snd").size(), c.found ? 1u : 0u) << c.heroX;
    if (c.found) {
      // One second fixed, then up to four that Space cuts short.
      const auto waits = Events("wait");
      ASSERT_EQ(waits.size(), 2u);
      EXPECT_EQ(TextField(waits[0], "kind"), "fixed");
      EXPECT_EQ(Field(waits[0], "us"), 1000000);
      EXPECT_EQ(TextField(waits[1], "kind"), "skippable");
      EXPECT_EQ(Field(waits[1], "us"), 4000000);
    }
    TearDown();
  }
}

TEST_F(HotelScenes, RoomWallHoldsTheHeroAt550) {
  Start("5-70 Right\n70 Esc\n71 Ctrl");
  LoadStageResources();
  gameState.heroX = 500;
  SceneLobbyRoom(window);
  // Set back to 550 each frame, then one more step is taken: he is drawn
  // one step past the wall.
  EXPECT_EQ(gameState.heroX, 550 + gameState.walkSpeed);
  EXPECT_EQ(gameState.sceneSelector, 1);  // never left
}

TEST_F(HotelScenes, ScenesChainWithTheirEntryPositions) {
  struct Case {
    void (*scene)(WindowHandle);
    int32_t startX;
    const char* key;
    int32_t selector, heroX, heroY;
  } cases[] = {
      {SceneHotelLobby, 500, "Right", 2, 0, 275},
      {SceneHotelLobby, -20, "Left", 3, 600, 300},
      {SceneLobbyRoom, -20, "Left", 1, 510, 300},
      {SceneTaxiStop, 590, "Right", 1, 0, 300},
  };
  for (const Case& c : cases) {
    Start(std::string("5-40 ") + c.key + "\n50 Esc\n51 Ctrl");
    LoadStageResources();
    gameState.talkDone = 1;
    gameState.heroX = c.startX;
    c.scene(window);
    EXPECT_EQ(gameState.sceneSelector, c.selector) << c.key << c.startX;
    EXPECT_EQ(gameState.heroX, c.heroX) << c.key << c.startX;
    EXPECT_EQ(gameState.heroY, c.heroY) << c.key << c.startX;
    EXPECT_EQ(gameState.quitFlag, 0);
    TearDown();
  }
}

TEST_F(HotelScenes, LobbyEnteredAgainSkipsTheConversation) {
  Start("5-40 Right\n60 Esc\n61 Ctrl");
  LoadStageResources();
  gameState.talkDone = 1;
  gameState.talkStep = 10;
  gameState.companionShown = 0;
  gameState.heroX = 510;
  SceneHotelLobby(window);
  EXPECT_EQ(gameState.sceneSelector, 2);
  EXPECT_EQ(gameState.heroEnergy, 200);
}

TEST_F(HotelScenes, TaxiStopWithoutWalletStopsTheHeroWithARemark) {
  Start("5-8 Left\n30 Esc\n31 Ctrl");
  LoadStageResources();
  gameState.heroX = 2;
  SceneTaxiStop(window);
  EXPECT_EQ(gameState.heroX, 0);
  // Pushed left twice: the remark each time, held for up to 8 seconds.
  const auto waits = Events("wait");
  ASSERT_EQ(waits.size(), 2u);
  for (const auto& wait : waits) {
    EXPECT_EQ(TextField(wait, "kind"), "skippable");
    EXPECT_EQ(Field(wait, "us"), 8000000);
  }
  EXPECT_TRUE(EffectFrames("taxi.sfx").empty());
}

// Arrival 113 frames, stop 20, a second's wait, boarding 21, departure 118.
TEST_F(HotelScenes, TaxiRideFrameCounts) {
  Start("");
  LoadStageResources();
  gameState.eventFlags[0] = 1;
  gameState.heroX = 196;
  SceneTaxiStop(window);
  const auto taxi = EffectFrames("taxi.sfx");
  ASSERT_EQ(taxi.size(), 2u);
  EXPECT_EQ(taxi[1] - taxi[0], 113 + 20 + 21);
  const auto waits = Events("wait");
  ASSERT_EQ(waits.size(), 1u);
  EXPECT_EQ(Field(waits[0], "us"), 1000000);
  EXPECT_EQ(Field(waits[0], "frame"), taxi[0] + 113 + 20);
  EXPECT_EQ(static_cast<int64_t>(platform::FrameCount()), taxi[1] + 118);
  EXPECT_EQ(gameState.sceneSelector, 4);
  EXPECT_EQ(gameState.worldX, 50);
  EXPECT_EQ(gameState.heroX, 50);
  EXPECT_EQ(gameState.heroY, 297);
}

TEST_F(HotelScenes, TaxiStopInsertChordLeavesWithoutTheRide) {
  struct Case {
    const char* script;
    int32_t selector;
  } cases[] = {
      {"5 Insert+Shift+End+F4\n20 Esc\n21 Ctrl", 4},
      {"5 Insert+Shift+End\n20 Esc\n21 Ctrl", 3},  // F4 missing: nothing
      {"5 Shift+End+F4\n20 Esc\n21 Ctrl", 3},      // Insert missing
  };
  for (const Case& c : cases) {
    Start(c.script);
    LoadStageResources();
    gameState.sceneSelector = 3;
    gameState.heroX = 400;
    SceneTaxiStop(window);
    EXPECT_EQ(gameState.sceneSelector, c.selector) << c.script;
    EXPECT_TRUE(EffectFrames("taxi.sfx").empty());
    TearDown();
  }
}

}  // namespace

namespace {

// The flip swaps the two buffers, so the back buffer then holds the frame
// shown before the last one: the same scene, the hero at most one step
// away. The remark and the exit question are drawn over that.
class OverTheLastFrame : public stage_testing::StageTest {};

TEST_F(OverTheLastFrame, TaxiRemarkAndExitQuestionStandOverTheScene) {
  // Frame 7: the remark; frame 20: the question.
  Start("5-5 Left\n19 Esc\n20 Space\n30 Esc\n31 Ctrl", 200, {7, 20});
  LoadStageResources();
  gameState.heroX = 2;
  SceneTaxiStop(window);
  const auto picture = [](int x, int y) {
    return stage.taxiStop->pixels[static_cast<size_t>(y) * (stage.taxiStop->pitch / 2) + x];
  };
  EXPECT_TRUE(std::filesystem::exists(SnapPath(7)));
  EXPECT_TRUE(std::filesystem::exists(SnapPath(20)));
  // After the question was answered the scene went on and was left through
  // a second question; the front buffer shows that question over the street.
  EXPECT_EQ(stage_testing::ShownPixel(600, 460), picture(600, 460));
  EXPECT_EQ(gameState.quitFlag, 1);
}

}  // namespace
