// Pictures of the combat scenes as they are shown, written as PNG files for
// a person to look at (into TARVOLA_COMBAT_SNAP_DIR when set, else into the
// test's scratch folder): the elevator hall with its remark, the ride, the
// B70 floor, the power passage, a fight with all three enemies, the grabber
// holding the hero, the game-over banner, the system fight with its lasers
// and its closing light.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/platform/png_writer.h"
#include "game/stage/combat_state.h"
#include "game/stage/combat_system.h"
#include "game/stage/game_state.h"
#include "game/stage/scenes.h"
#include "tests/combat/combat_fixture.h"
#include "tests/combat/winning_input.h"

namespace combat_test {
namespace {

class SnapshotTest : public CombatTest {
 protected:
  std::string Folder() {
    const char* dir = std::getenv("TARVOLA_COMBAT_SNAP_DIR");
    if (!dir) return Scratch();
    std::filesystem::create_directories(dir);
    return dir;
  }
  // Saves the last shown picture once under this name.
  void Save(const std::string& name) {
    if (saved.count(name)) return;
    saved.insert(name);
    std::string error;
    ASSERT_TRUE(platform::WriteRgb565Png(Folder() + "/" + name + ".png", backend->last.data(), 640,
                                         480, 640, error))
        << error;
  }
  std::set<std::string> saved;
};

TEST_F(SnapshotTest, CombatScenesAsShown) {
  backend->keepLast = true;
  gameState.currentMusic = 1001;
  int32_t scene = 4;
  uint64_t start = 0;
  int rideFrames = 0;
  backend->afterPresent = [&](uint64_t frame) {
    const uint64_t rel = frame - start;
    if (scene == 4 && combat.talkPending && combat.titleCounter == 220) {
      saved.erase("hall-remark");
      Save("hall-remark");
    }
    if (scene == 4 && rel == 300) Save("hall");
    if (scene == 4 && gameState.worldX > 3150 && ++rideFrames == 100) Save("ride");
    if (scene == 5 && rel == 120) Save("b70");
    if (scene == 6 && rel == 200) Save("passage");
    if (scene == 7 && systemFight.lasersOn && systemFight.laserTimer == 60) Save("system-lasers");
    if (scene == 7 && systemFight.exploding && systemFight.scriptStep == 12) Save("system-lines");
    if (scene == 7 && systemFight.lightCounter == 60) Save("system-light");
  };
  for (scene = 4; scene <= 7; ++scene) {
    start = Frame();
    Script(WinningInput(scene, 200));
    RunCombatScene(scene, window);
  }
  // A stand on B70 without moving: the enemies come, the energy runs out.
  NewGame(200);
  gameState.heroEnergy = 200;
  scene = 5;
  start = Frame();
  backend->afterPresent = [&](uint64_t frame) {
    const uint64_t rel = frame - start;
    if (rel == 100) {
      combat.runner.timer = 195;  // all three at once, for the picture
      combat.grabber.timer = 290;
    }
    if (combat.gunman.active && combat.runner.active && combat.grabber.active &&
        combat.runner.x < 560 && combat.grabber.x < 540) {
      Save("fight-three-enemies");
    }
    if (combat.grabber.held == 10) Save("grabber-holding");
    if (combat.bannerOn && combat.bannerCounter == 45) Save("game-over");
  };
  Script("");
  SceneB70Floor(window);
  backend->afterPresent = nullptr;
  for (const char* name :
       {"hall-remark", "hall", "ride", "b70", "passage", "system-lasers", "system-lines",
        "system-light", "fight-three-enemies", "grabber-holding", "game-over"}) {
    EXPECT_TRUE(saved.count(name)) << name;
  }
}

}  // namespace
}  // namespace combat_test
