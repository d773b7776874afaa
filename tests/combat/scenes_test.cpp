// The four combat scenes run frame by frame: the elevator ride, game overs and
// their restarts, the system fight's script and lasers, the developer keys
// and the program's end in the middle of a scene.
#include "game/stage/scenes.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "engine/display/drawing.h"
#include "engine/display/zgf_loader.h"
#include "engine/platform/display_device.h"
#include "engine/platform/messages.h"
#include "engine/text/draw_string.h"
#include "game/stage/combat.h"
#include "game/stage/combat_level.h"
#include "game/stage/combat_system.h"
#include "game/stage/game_state.h"
#include "game/stage/stage_common.h"
#include "game/stage/stage_resources.h"
#include "tests/combat/combat_fixture.h"

namespace combat_test {
namespace {

using ScenesTest = CombatTest;

// One frame of the ride as it must look: the shaft at offset o, the cabin,
// the floor counter.
void DrawRideFrame(WindowHandle window, const SurfaceHandle& shaft, const SurfaceHandle& cabin,
                   int32_t o, const char* counter) {
  // The shaft shows through a window of rows 68 to 393, 326 high, and wraps inside it. At o = 250
  // the first copy puts 76 rows at y 68 and the second puts the remaining 250 at y 144, directly
  // below. At o = 0 the second copy is empty. The cabin must come after both, since its keyed
  // pixels let the shaft through, and the counter goes on top.
  ClearBackSurface(window);
  CopyToBack(122, 68, shaft, Rect{122, o + 68, 504, 394});
  CopyToBack(122, 394 - o, shaft, Rect{122, 68, 504, o + 68});
  CopyToBackKeyed(0, 0, cabin, Rect{0, 0, 600, 470});
  DrawString(window, 280, 400, counter, PackRgb565(150, 150, 255), Inverse, display.backSurface);
}

// The kept frame is packed at 640 pixels a row, while the back surface may have padding; PixelAt
// reads it by coordinates, so only visible pixels are compared.
bool SameAsBack(const std::vector<uint16_t>& frame) {
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (frame[y * 640 + x] != testing_support::PixelAt(*display.backSurface, x, y)) return false;
    }
  }
  return true;
}

// Both end floors are shown: 152 + 70 + 1 = 223 frames, one floor a frame.
TEST_F(ScenesTest, ElevatorRideShows223FloorsFrom152ToMinus70) {
  SurfaceHandle shaft, cabin;
  ASSERT_EQ(LoadZgf(window, ".\\stn101\\eleb.stg", shaft, 0), 1);
  ASSERT_EQ(LoadZgf(window, ".\\stn101\\ele.stg", cabin, 1), 1);
  const uint64_t start = Frame();
  // Only the first and last pictures are kept; each is compared with one drawn afresh by
  // DrawRideFrame.
  backend->keep = {start + 1, start + 223};
  ASSERT_TRUE(ElevatorRide(window, shaft, cabin));
  EXPECT_EQ(Frame() - start, 223u);
  DrawRideFrame(window, shaft, cabin, 0, "  152 F  ");
  EXPECT_TRUE(SameAsBack(backend->kept[start + 1]));
  // The shaft moves 50 rows a frame and repeats after seven. The last frame has index 222, and 222
  // % 7 = 5 gives an offset of 250.
  DrawRideFrame(window, shaft, cabin, 50 * (222 % 7), "  -70 F  ");
  EXPECT_TRUE(SameAsBack(backend->kept[start + 223]));
  // The elevator sounds every seventh frame from the eighth; the arrival
  // with the bomb.
  std::vector<uint64_t> elevator;
  std::string last;
  for (const std::string& e : EffectsPlayed()) {
    uint64_t frame = 0;
    // Each entry starts with the number of frames shown when the effect was played.
    std::sscanf(e.c_str(), "%lu", &frame);
    if (e.find("ele.sfx") != std::string::npos) elevator.push_back(frame - start);
    last = e;
  }
  ASSERT_FALSE(elevator.empty());
  EXPECT_EQ(elevator.front(), 7u);  // drawn in the eighth frame, before its present
  EXPECT_EQ(elevator[1] - elevator[0], 7u);
  // Sounds come at 7, 14 and so on to 217, which is 31 multiples of 7 within the 222 frames shown
  // before the last one.
  EXPECT_EQ(elevator.size(), 31u);
  EXPECT_NE(last.find("bomb.sfx"), std::string::npos);
}

TEST_F(ScenesTest, GameOverOnB70RestartsTheElevatorHallWithFullEnergy) {
  gameState.currentMusic = 1002;
  gameState.heroEnergy = 10;
  // With no keys held the hero stands still until the enemies have used up his 10 points.
  Script("");
  const uint64_t start = Frame();
  SceneB70Floor(window);
  EXPECT_EQ(gameState.sceneSelector, 4);
  EXPECT_EQ(gameState.gameRunning, 1);
  EXPECT_EQ(gameState.stageEnd, 0);
  EXPECT_EQ(gameState.quitFlag, 0);
  EXPECT_EQ(gameState.currentMusic, 0);
  // The scene leaves the energy at zero; the refill to 200 happens when the hall starts, as the
  // second half shows.
  EXPECT_EQ(gameState.heroEnergy, 0);
  // The banner alone holds the scene for more than 200 frames.
  EXPECT_GT(Frame() - start, 200u);

  // Esc raises the exit question and Ctrl answers it, which ends the scene with stageEnd and
  // quitFlag set.
  Script("1 Esc\n2-9 Ctrl");
  SceneElevatorHall(window);
  EXPECT_EQ(gameState.heroEnergy, 200);
  EXPECT_EQ(gameState.currentMusic, 1002);
  EXPECT_EQ(gameState.stageEnd, 1);
  EXPECT_EQ(gameState.quitFlag, 1);
}

TEST_F(ScenesTest, GameOverInTheSystemFightRestartsThePowerPassageWith100) {
  Script("");
  SceneSystemFight(window);
  EXPECT_EQ(gameState.sceneSelector, 6);
  // Unlike the restart at the hall, this one sets the energy before the scene is left, and the
  // passage then keeps it.
  EXPECT_EQ(gameState.heroEnergy, 100);
  EXPECT_EQ(gameState.currentMusic, 0);
  EXPECT_EQ(gameState.stageEnd, 0);

  Script("1 Esc\n2-9 Ctrl");
  ScenePowerPassage(window);
  EXPECT_EQ(gameState.heroEnergy, 100);
  EXPECT_EQ(gameState.stageEnd, 1);
}

TEST_F(ScenesTest, GameOverInEachSceneKeepsOrDropsTheMusicAndRestartsItsScene) {
  // The energy is gone once the second frame is shown: the hall and B70
  // forget their music at once, the passage and the system only at the
  // restart, which after 200 frames of the banner names scene 4 (energy
  // refilled there) or scene 6 with 100.
  struct Case {
    void (*scene)(WindowHandle);
    // musicUnderBanner is currentMusic as the third frame is shown, the first one after the energy
    // is gone.
    int32_t musicUnderBanner, restartScene, energyAfter;
  };
  const Case cases[] = {{SceneElevatorHall, 0, 4, 0},
                        {SceneB70Floor, 0, 4, 0},
                        {ScenePowerPassage, 1002, 6, 100},
                        {SceneSystemFight, 1002, 6, 100}};
  for (const Case& c : cases) {
    NewGame(200);
    gameState.heroEnergy = 200;
    gameState.currentMusic = 1002;
    const uint64_t start = Frame();
    // -1 is no expected value, so a hook that never reaches frame 3 fails the check.
    int32_t musicUnderBanner = -1;
    backend->afterPresent = [&](uint64_t frame) {
      if (frame - start == 2) gameState.heroEnergy = 0;
      if (frame - start == 3) musicUnderBanner = gameState.currentMusic;
    };
    Script("");
    c.scene(window);
    // The hook holds references to locals of this loop turn, so it must be gone before they are.
    backend->afterPresent = nullptr;
    EXPECT_EQ(musicUnderBanner, c.musicUnderBanner) << c.restartScene;
    // Two frames before the energy runs out plus 201 with the banner make 203.
    EXPECT_EQ(Frame() - start, 203u) << "the banner's 201st frame ends it";
    EXPECT_EQ(gameState.sceneSelector, c.restartScene);
    EXPECT_EQ(gameState.heroEnergy, c.energyAfter);
    EXPECT_EQ(gameState.currentMusic, 0);
    EXPECT_EQ(gameState.gameRunning, 1);
    EXPECT_EQ(gameState.stageEnd, 0);
    EXPECT_EQ(gameState.quitFlag, 0);
  }
}

TEST_F(ScenesTest, SystemScriptStepsAndTheFight) {
  const uint64_t start = Frame();
  std::vector<std::pair<uint64_t, int32_t>> steps;
  int32_t fightFrame = 0;
  backend->afterPresent = [&](uint64_t frame) {
    const int32_t step = systemFight.scriptStep;
    // Only changes are recorded, so steps[0] is the step seen at the first frame and the script's
    // first change is steps[1].
    if (steps.empty() || steps.back().second != step) steps.emplace_back(frame - start, step);
    // Controls come on together with step 10, so this frame must match the last entry of the
    // opening.
    if (!fightFrame && combat.controlsOn) fightFrame = static_cast<int32_t>(frame - start);
    // Once the fight is on, the system is destroyed at once.
    if (step == 10 && systemFight.intact && !systemFight.exploding) systemFight.energy = 0;
  };
  Script("");
  gameState.heroEnergy = 200;
  SceneSystemFight(window);
  backend->afterPresent = nullptr;
  // One starting step, six opening changes and the ten closing lines make 17.
  ASSERT_GE(steps.size(), 17u);
  // The first change takes 251 frames and each later one 101: 251, 352, 453 and so on to 756. The
  // script goes from step 5 straight to 10, the fight.
  const std::pair<uint64_t, int32_t> opening[] = {{251, 1}, {352, 2}, {453, 3},
                                                  {554, 4}, {655, 5}, {756, 10}};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(steps[i + 1], opening[i]) << i;
  }
  EXPECT_EQ(fightFrame, 756);
  // The closing lines 11 to 20 about every 101 frames, then the light.
  for (size_t i = 7; i < 17; ++i) EXPECT_EQ(steps[i].second, static_cast<int32_t>(i + 4));
  // The script's timer starts again in the frame after the energy is gone.
  EXPECT_EQ(steps[7].first - 757, 251u);
  // The same rhythm as in the opening: 251 frames to the first closing line, then 101 to the next.
  EXPECT_EQ(steps[8].first - steps[7].first, 101u);
  EXPECT_EQ(steps.back().second, 30);
  EXPECT_EQ(systemFight.heroShown, 0);
  EXPECT_EQ(gameState.stageEnd, 1);  // the ending ran
  EXPECT_EQ(gameState.quitFlag, 1);
}

// LaserStep advances the timer first and then draws and burns by the new value. In these rows a
// beam appears on even values up to 98: 69 becomes 70 and draws, 70 becomes 71 and does not.
TEST_F(ScenesTest, LasersSweepAndBurnTheHerosBody) {
  systemFight = SystemFight{};
  systemFight.lasersOn = 1;
  gameState.heroX = 50;  // body 71..99
  struct Case {
    int32_t timerBefore;
    bool drawn;
    int32_t lost;
  };
  // The burn goes by the timer's own value against the body. 71 becomes 72, inside 71..99, and
  // costs 5. 69 becomes 70, one short of the body, and costs nothing although the beam is drawn.
  // 70 becomes 71, inside the body, but no beam is drawn and nothing is lost.
  const Case cases[] = {{69, true, 0},  {70, false, 0}, {71, true, 5},  {97, true, 5},
                        {98, false, 0}, {99, false, 0}, {150, false, 0}};
  for (const Case& c : cases) {
    systemFight.laserTimer = c.timerBefore;
    gameState.heroEnergy = 200;
    FillBack(0);
    LaserStep(window);
    // The beam looked at here stands 300 right of the timer's new value, so timerBefore 71 puts it
    // at x 372.
    const int32_t x = c.timerBefore + 1 + 300;
    // The comparison works both ways: in an undrawn row the core colour must be absent.
    EXPECT_EQ(BackPixel(x, 200) == 0xF00F, c.drawn) << c.timerBefore;
    if (c.drawn) {
      EXPECT_EQ(BackPixel(x - 1, 200), 0xF11F);
      EXPECT_EQ(BackPixel(x + 1, 200), 0xF11F);
      EXPECT_EQ(BackPixel(x, 432), 0);  // rows 1 to 431
    }
    EXPECT_EQ(200 - gameState.heroEnergy, c.lost) << c.timerBefore;
  }
  // The sweep starts over once the timer passes 200.
  systemFight.laserTimer = 200;
  LaserStep(window);
  EXPECT_EQ(systemFight.laserTimer, 0);
}

// The pairs stand on either side of each limit. Firing right, the shot has to start left of 280:
// an upright shot starts at heroX + 78, so 201 gives 279 and hits while 202 gives 280 and misses.
// A low shot starts at heroX + 80, which moves the limit to 199. A hit costs 2 and stops the shot
// at the system; a miss lets it run to 605 or 10.
TEST_F(ScenesTest, SystemHitZones) {
  struct Case {
    int32_t heroX;
    int32_t fire, direction;
    int32_t energyLost, end;
  };
  const Case cases[] = {
      {201, kFiringHigh, 1, 2, 280}, {202, kFiringHigh, 1, 0, 605}, {199, kFiringLow, 1, 2, 280},
      {200, kFiringLow, 1, 0, 605},  {360, kFiringHigh, 0, 2, 360}, {359, kFiringHigh, 0, 0, 10},
      {362, kFiringLow, 0, 2, 360},  {361, kFiringLow, 0, 0, 10},
  };
  for (const Case& c : cases) {
    systemFight = SystemFight{};
    combat = CombatState{};
    combat.controlsOn = 1;
    gameState.shotToggle = 1;
    gameState.heroX = c.heroX;
    gameState.heroY = 297;
    // Firing does not turn the hero, so the direction has to be set as his facing.
    combat.facing = c.direction;
    Script(c.fire == kFiringLow ? "0-1 Ctrl+Down" : "0-1 Ctrl");
    // HeroControl must run first: HitsOnSystem takes no arguments and works from the shot that
    // HeroControl has just left in the shared state.
    HeroControl(kSystemFightParams);
    HitsOnSystem();
    EXPECT_EQ(2000 - systemFight.energy, c.energyLost) << c.heroX;
    // Only the end on the side he fires to is checked.
    EXPECT_EQ(c.direction ? gameState.shotRightEnd : gameState.shotLeftEnd, c.end) << c.heroX;
  }
}

TEST_F(ScenesTest, ClosingLightStaysOnTheScreen) {
  const uint16_t mark = 0x1234;
  for (int32_t heroX : {-30, 600, 200}) {
    FillBack(mark);
    // The row padding too, where an unclipped column would land.
    auto& pixels = display.backSurface->pixels;
    // FillBack is followed by a fill of the whole pixel buffer, so the columns beyond 639 carry
    // the mark as well.
    std::fill(pixels.begin(), pixels.end(), mark);
    DrawClosingLight(window, heroX);
    // The light is 80 columns wide from heroX, cut to the screen: -30 leaves columns 0 to 49, 600
    // leaves 600 to 639, and 200 is whole.
    const int first = std::max(heroX, 0), last = std::min(heroX + 79, 639);
    for (int y : {0, 1, 200, 429, 430}) {
      for (int x = 0; x < 640; ++x) {
        const bool lit = y <= 429 && x >= first && x <= last;
        // A lit pixel has its high byte at FF and keeps the low byte, so 0x1234 becomes 0xFF34.
        ASSERT_EQ(BackPixel(x, y), lit ? 0xFF34 : mark) << heroX << " " << x << "," << y;
      }
    }
    // The pitch counts bytes and a pixel takes two.
    const int pitch = display.backSurface->pitch / 2;
    for (int y = 0; y < 480; ++y) {
      for (int x = 640; x < pitch; ++x) {
        ASSERT_EQ(pixels[static_cast<size_t>(y) * pitch + x], mark) << heroX << " pad " << y;
      }
    }
  }
}

// One developer chord pressed in a scene: the keys, the energy around it, and how the scene is
// left.
struct ChordCase {
  const char* what;
  void (*scene)(WindowHandle);
  const char* keys;
  int32_t energyBefore;  // written when the second frame is shown
  int32_t energyAfter;
  // Otherwise the scene that the skip leads to.
  int32_t selectorAfter;  // 0: the scene was left through the exit question
  bool bomb;
};

TEST_F(ScenesTest, DeveloperChords) {
  const ChordCase cases[] = {
      {"refill, hall", SceneElevatorHall, "2 Home+Shift+F2+F3\n3 Esc\n4-9 Ctrl", 50, 200, 0, false},
      {"refill, B70", SceneB70Floor, "2 Home+Shift+F2+F3\n3 Esc\n4-9 Ctrl", 50, 200, 0, false},
      {"refill, passage", ScenePowerPassage, "2 Home+Shift+F2+F3\n3 Esc\n4-9 Ctrl", 50, 200, 0,
       false},
      {"refill, system", SceneSystemFight, "2 Home+Shift+F2+F3\n3 Esc\n4-9 Ctrl", 50, 200, 0,
       false},
      {"refill saves the frame the energy ran out", SceneElevatorHall,
       "2 Home+Shift+F2+F3\n3 Esc\n4-9 Ctrl", 0, 200, 0, false},
      {"refill saves the frame the energy ran out, system", SceneSystemFight,
       "2 Home+Shift+F2+F3\n3 Esc\n4-9 Ctrl", 0, 200, 0, false},
      {"no refill without Home", SceneB70Floor, "2 Shift+F2+F3\n3 Esc\n4-9 Ctrl", 50, 50, 0, false},
      {"skip the hall, no ride", SceneElevatorHall, "2 Delete+Shift+End+F4", 200, 200, 5, false},
      {"skip B70", SceneB70Floor, "2 PageUp+Shift+End+F4", 120, 120, 6, true},
      {"skip the passage", ScenePowerPassage, "2 PageDown+Shift+End+F4", 120, 120, 7, true},
      {"no skip without F4", ScenePowerPassage, "2 PageDown+Shift+End\n3 Esc\n4-9 Ctrl", 120, 120,
       0, false},
  };
  for (const ChordCase& c : cases) {
    NewGame(200);
    gameState.heroEnergy = 120;
    const int32_t before = c.energyBefore;
    // Effects of earlier rows stay in the list, so a bomb counts only when the list has grown
    // since this point.
    const size_t effectsBefore = EffectsPlayed().size();
    const uint64_t start = Frame();
    backend->afterPresent = [&](uint64_t frame) {
      // The energy changes after the second picture, just before the chord is read, so a row with
      // 0 tests a refill in the very frame that would start the banner.
      if (frame - start == 2) gameState.heroEnergy = before;
    };
    Script(c.keys);
    c.scene(window);
    backend->afterPresent = nullptr;
    EXPECT_EQ(gameState.heroEnergy, c.energyAfter) << c.what;
    EXPECT_EQ(combat.bannerOn, 0) << c.what;
    // A skip ends the scene after two frames without ending the game and puts the hero at the next
    // scene's entry. In the hall those two frames also show that the ride, 223 frames long, was
    // left out.
    if (c.selectorAfter) {
      EXPECT_EQ(gameState.sceneSelector, c.selectorAfter) << c.what;
      EXPECT_EQ(gameState.stageEnd, 0) << c.what;
      EXPECT_EQ(Frame() - start, 2u) << c.what;
      EXPECT_EQ(gameState.heroX, 50) << c.what;
      EXPECT_EQ(gameState.heroY, c.selectorAfter == 5 ? 295 : 297) << c.what;
    } else {
      EXPECT_EQ(gameState.stageEnd, 1) << c.what;
    }
    const auto effects = EffectsPlayed();
    // The size check comes first because back() must not be called on an empty list.
    const bool bombed =
        effects.size() > effectsBefore && effects.back().find("bomb.sfx") != std::string::npos;
    EXPECT_EQ(bombed, c.bomb) << c.what;
  }
}

TEST_F(ScenesTest, ProgramEndStopsEveryCombatSceneAtOnce) {
  for (auto scene : {SceneElevatorHall, SceneB70Floor, ScenePowerPassage, SceneSystemFight}) {
    NewGame(200);
    gameState.heroEnergy = 200;
    // Clears the end request left by the scene before, which would otherwise stop this one too
    // early.
    platform::ResetMessages();
    const uint64_t start = Frame();
    backend->afterPresent = [&](uint64_t frame) {
      if (frame - start == 5) platform::RequestProgramEnd();
    };
    // Keys stay held far beyond frame 5, so input continues while the program is ending.
    Script("0-400 Right+Space");
    scene(window);
    backend->afterPresent = nullptr;
    EXPECT_EQ(Frame() - start, 5u);
    EXPECT_EQ(gameState.stageEnd, 1);
    EXPECT_EQ(gameState.quitFlag, 1);
  }
  platform::ResetMessages();

  SurfaceHandle shaft, cabin;
  LoadZgf(window, ".\\stn101\\eleb.stg", shaft, 0);
  LoadZgf(window, ".\\stn101\\ele.stg", cabin, 1);
  const uint64_t start = Frame();
  backend->afterPresent = [&](uint64_t frame) {
    if (frame - start == 3) platform::RequestProgramEnd();
  };
  // The ride returns false when it is broken off, and true only when it has run to its end.
  EXPECT_FALSE(ElevatorRide(window, shaft, cabin));
  backend->afterPresent = nullptr;
  EXPECT_EQ(Frame() - start, 3u);
  platform::ResetMessages();
}

TEST_F(ScenesTest, OpeningRemarkComesOnceAfterTheTitle) {
  // 0.5 s that nothing cuts, then up to 4 s that Space cuts short; once, in
  // the frame after the title has faded.
  gameState.heroEnergy = 1000;
  const uint64_t start = Frame();
  // Space cuts the second wait. Esc and Ctrl then leave the scene through the exit question, long
  // enough after the remark for a repeat to show up as a third wait.
  Script("221 Space\n300 Esc\n301-309 Ctrl");
  SceneB70Floor(window);
  const auto waits = TraceLines("wait");
  ASSERT_EQ(waits.size(), 2u);
  EXPECT_NE(waits[0].find("\"fixed\""), std::string::npos) << waits[0];
  EXPECT_NE(waits[0].find("500000"), std::string::npos) << waits[0];
  EXPECT_NE(waits[1].find("\"skippable\""), std::string::npos) << waits[1];
  EXPECT_NE(waits[1].find("4000000"), std::string::npos) << waits[1];
  EXPECT_NE(waits[1].find("\"cut\":true"), std::string::npos) << waits[1];
  // The title reaches 220 in frame 220; the next frame shows the remark over
  // its scenery as the scene's 221st picture and waits there.
  EXPECT_NE(waits[0].find("\"frame\":" + std::to_string(start + 221) + ","), std::string::npos)
      << waits[0];
  EXPECT_EQ(combat.talkPending, 0);
}

TEST_F(ScenesTest, FatalErrorInACombatFrameEndsTheSceneWithOneBox) {
  for (auto scene : {SceneElevatorHall, SceneB70Floor, ScenePowerPassage, SceneSystemFight}) {
    NewGame(200);
    gameState.heroEnergy = 200;
    // The display is rebuilt for each scene, so the failure forced in the one before does not
    // carry over.
    ResetDisplayState();
    platform::ResetMessages();
    ASSERT_EQ(InitDisplay(window), 1);
    backend->boxes.clear();
    const uint64_t start = Frame();
    // The lock of the energy bar (or the title band) fails in the third frame.
    backend->afterPresent = [&](uint64_t frame) {
      // Set once the second picture is out, so the next lock to fail belongs to the third frame,
      // which is never shown.
      if (frame - start == 2) platform::SetDeviceFault(platform::DeviceStep::kLock, true);
    };
    Script("0-400 Right+Space");
    scene(window);
    backend->afterPresent = nullptr;
    // The fault has to be off again before the next turn calls InitDisplay.
    platform::SetDeviceFault(platform::DeviceStep::kLock, false);
    EXPECT_EQ(backend->boxes.size(), 1u);
    EXPECT_EQ(Frame() - start, 2u) << "nothing more is shown";
    EXPECT_EQ(gameState.stageEnd, 1);
    EXPECT_EQ(gameState.quitFlag, 1);
  }
  // Leaves no broken display and no end request behind for later tests.
  ResetDisplayState();
  platform::ResetMessages();
}

}  // namespace
}  // namespace combat_test
