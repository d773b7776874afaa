// The stage driver: what it loads and lays out, the scene trace, how every
// way out releases the stage's 22 pictures once, and the ends it must find
// by itself (a scene number it does not know, the program having to end).
#include "game/stage/stage_driver.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/classic/effect_slots.h"
#include "engine/display/display.h"
#include "engine/platform/content_path.h"
#include "engine/platform/display_device.h"
#include "engine/platform/messages.h"
#include "game/frontend/config.h"
#include "game/stage/game_state.h"
#include "game/stage/stage_resources.h"
#include "tests/stage/stage_fixture.h"

namespace {

using stage_testing::StageTest;

class StageDriver : public StageTest {
 protected:
  void ExpectReleasedOnce() {
    const auto releases = Events("stage");
    ASSERT_EQ(releases.size(), 1u);
    EXPECT_EQ(Field(releases[0], "surfaces"), 22);
    for (SurfaceHandle* surface : StageSurfacesInReleaseOrder()) EXPECT_FALSE(*surface);
  }
  static void AtFrame(uint64_t frame, void (*action)()) {
    platform::AddPresentOverlay([frame, action](uint16_t*, int) {
      if (platform::FrameCount() == frame) action();
    });
  }
};

TEST_F(StageDriver, LoadsEverythingAndLaysOutTheRecords) {
  Start("");
  LoadStageResources();
  for (SurfaceHandle* surface : StageSurfacesInReleaseOrder()) EXPECT_TRUE(*surface);
  EXPECT_EQ(stage.lobby1->width, 640);
  EXPECT_EQ(stage.mdbbg->height, 350);
  EXPECT_EQ(stage.taxi->width, 400);
  EXPECT_TRUE(stage.taxi->sourceKey);
  EXPECT_FALSE(stage.lobby1->sourceKey);
  EXPECT_TRUE(stage.talkBoxSurface->sourceKey);
  for (int i = 0; i < kHeroPoseCount; ++i) {
    const SpriteRecord& r = stage.spriteRecords[i];
    EXPECT_TRUE(r.sheet) << i;
    EXPECT_EQ(r.index, i);
    EXPECT_EQ(r.frameCount, 16);
    // Frame 9 is the second cell of the lower row; 16 to 31 are empty.
    EXPECT_EQ(r.left[9], 80);
    EXPECT_EQ(r.top[9], 140);
    EXPECT_EQ(r.right[9], 160);
    EXPECT_EQ(r.bottom[9], 280);
    EXPECT_EQ(r.right[7], 640);
    EXPECT_EQ(r.right[16] | r.bottom[16] | r.right[31], 0);
    EXPECT_EQ(r.cellSize[4], 80);
    EXPECT_EQ(r.cellSize[7], 140);
  }
  EXPECT_EQ(stage.explosionRects[4].right, 584);
  EXPECT_EQ(stage.gameOverRects[3].top, 390);
  EXPECT_EQ(stage.portraitRects[1].left, 101);
  EXPECT_NE(stage.sfxBomb, kNoEffect);
  EXPECT_EQ(gameState.heroX, 400);
  EXPECT_EQ(gameState.heroY, 300);
  EXPECT_TRUE(Events("messagebox").empty());
}

// The options' effects volume reaches every stage effect when the stage
// loads them, through the same conversion as the options page's test sound.
TEST_F(StageDriver, StageEffectsPlayAtTheConfiguredVolume) {
  Start("");
  for (const auto& [level, hundredths] : {std::pair{300, -1000}, {0, -4000}, {400, 0}}) {
    configRecord.volumeLevel = level;
    LoadStageEffects(window);
    for (const EffectHandle effect : {stage.sfxCursorMove, stage.sfxWarning, stage.sfxTaxi,
                                      stage.sfxElevator, stage.sfxShot, stage.sfxBomb}) {
      ASSERT_NE(effect, kNoEffect);
      EXPECT_EQ(platform::SoundBufferVolume(effects.effectSlots[effect].buffer), hundredths)
          << level << " " << effects.effectSlots[effect].fileName;
    }
  }
}

// Esc then Ctrl from the scene the stage starts in: one "scene" event, the
// stage released once, the program told to end.
TEST_F(StageDriver, ExitQuestionFromEverySceneReleasesTheStageOnce) {
  for (int scene = 1; scene <= 7; ++scene) {
    Start("30 Esc\n31 Ctrl");
    gameState.sceneSelector = scene;
    gameState.talkDone = 1;
    RunStage(window);
    EXPECT_EQ(gameState.stageEnd, 1) << scene;
    EXPECT_EQ(gameState.quitFlag, 1) << scene;
    const auto scenes = Events("scene");
    ASSERT_FALSE(scenes.empty()) << scene;
    EXPECT_EQ(Field(scenes.front(), "scene"), scene);
    ExpectReleasedOnce();
    TearDown();
  }
}

TEST_F(StageDriver, UnknownSceneNumberEndsTheStage) {
  for (int32_t selector : {0, 8, -1, 100}) {
    Start("");
    gameState.sceneSelector = selector;
    RunStage(window);
    EXPECT_EQ(gameState.stageEnd, 1) << selector;
    EXPECT_EQ(gameState.quitFlag, 1) << selector;
    EXPECT_EQ(Events("scene").size(), 1u) << selector;
    ExpectReleasedOnce();
    TearDown();
  }
}

// A picture that cannot be read shows the loader's box and stays missing;
// the stage loads the rest and goes on, and releases the 21 it has.
TEST_F(StageDriver, MissingPictureIsReportedAndTheStageGoesOn) {
  Start("");
  // The content as built, without the wallet lying in the room.
  const std::filesystem::path data = ScratchDir() + "/data";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(TARVOLA_DATA_DIR)) {
    const auto relative = std::filesystem::relative(entry.path(), TARVOLA_DATA_DIR);
    if (entry.is_directory()) {
      std::filesystem::create_directories(data / relative);
    } else if (relative != std::filesystem::path("stn101/pocket1.stg")) {
      std::filesystem::create_symlink(entry.path(), data / relative);
    }
  }
  platform::SetContentDir(data.string());
  LoadStageResources();
  const auto boxes = Events("messagebox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("pocket1.stg"), std::string::npos) << boxes[0];
  EXPECT_FALSE(stage.pocket1);
  EXPECT_TRUE(stage.pocket2);
  EXPECT_TRUE(stage.talkBoxSurface);
  EXPECT_EQ(gameState.stageEnd, 0);
  EXPECT_EQ(gameState.quitFlag, 0);
  EXPECT_EQ(ReleaseStageSurfaces(), 21);
}

// A released picture is emptied: a second release finds none left.
TEST_F(StageDriver, ReleasedPicturesAreEmptied) {
  Start("");
  LoadStageResources();
  EXPECT_EQ(ReleaseStageSurfaces(), 22);
  EXPECT_EQ(ReleaseStageSurfaces(), 0);
}

// The window closed (or a signal) in the middle of a scene, a wait or the
// conversation: the stage ends at once through its release.
TEST_F(StageDriver, ProgramEndStopsEveryHotelScene) {
  struct Case {
    int scene;
    const char* script;
  } cases[] = {
      {1, ""},           // during the conversation
      {2, "20 Space"},   // wallet picture's wait (hero at 400)
      {3, "5-30 Left"},  // the remark's wait at the left edge
      {4, "5-30 Left"},  // the taxi ride (4 stands for it)
  };
  for (const Case& c : cases) {
    const bool ride = c.scene == 4;
    // Walking at 10 a frame the taxi comes at frame 27.
    Start(c.script, ride ? 0 : 200);
    gameState.sceneSelector = ride ? 3 : c.scene;
    gameState.eventFlags[0] = ride ? 1 : 0;
    if (c.scene == 2) gameState.talkDone = 1;
    AtFrame(40, [] { platform::RequestProgramEnd(); });
    RunStage(window);
    EXPECT_EQ(gameState.stageEnd, 1) << c.scene;
    EXPECT_EQ(gameState.quitFlag, 1) << c.scene;
    EXPECT_LE(platform::FrameCount(), 41u) << c.scene;
    if (ride) {
      const auto effects = Events("effect");
      ASSERT_FALSE(effects.empty());
      EXPECT_NE(effects.front().find("taxi.sfx"), std::string::npos);
    }
    ExpectReleasedOnce();
    TearDown();
  }
}

// A real fatal error (a lock that fails) in the conversation, and in the
// exit question of the second room and the taxi stop: one box, the display
// released, nothing shown after it, and the stage's pictures released.
TEST_F(StageDriver, FatalErrorEndsTheStage) {
  for (int scene : {1, 2, 3}) {
    // The lobby's title and talk box lock the back buffer every frame;
    // elsewhere the exit question's text is the first lock.
    Start("32 Esc");
    gameState.sceneSelector = scene;
    gameState.talkDone = scene == 1 ? 0 : 1;
    AtFrame(30, [] { platform::SetDeviceFault(platform::DeviceStep::kLock, true); });
    RunStage(window);
    EXPECT_EQ(gameState.stageEnd, 1) << scene;
    EXPECT_EQ(gameState.quitFlag, 1) << scene;
    EXPECT_EQ(Events("messagebox").size(), 1u) << scene;
    EXPECT_FALSE(DisplayUsable());
    EXPECT_LE(platform::FrameCount(), 33u) << scene;
    ExpectReleasedOnce();
    platform::ClearDeviceFaults();
    TearDown();
  }
}

}  // namespace
