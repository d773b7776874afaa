// A new player's first fight, played by two simple players that look at
// the screen each frame as a person would. One follows the gunmen's rule as
// the README tells it (crouch while a gunman stands, stand and fire while he
// crouches, a low shot at a floor runner) and clears the elevator hall
// without the assist. The other only walks right and fires when the guard
// crouches; with the assist that is enough to reach B70.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/keyboard.h"
#include "engine/platform/messages.h"
#include "game/stage/assist.h"
#include "game/stage/combat_state.h"
#include "game/stage/game_state.h"
#include "game/stage/scenes.h"
#include "tests/combat/autopilot.h"
#include "tests/combat/combat_fixture.h"

namespace combat_test {
namespace {

// The gunman's pose as the frame showed it: pictures 0 and 1 stand, 2 crouches.
bool GunmanStands() { return combat.gunman.active && combat.gunman.frame < 4; }
bool GunmanCrouches() { return combat.gunman.active && combat.gunman.frame >= 4; }
bool FacingGunman() { return (combat.facing == 0) == (combat.gunman.side == kGunmanLeft); }

// Crouch while he stands, stand and fire while he crouches; a runner gets a
// low shot its way; nobody about: walk right.
std::string RuleKeys() {
  const Crawler& runner = combat.runner;
  const std::string lowAtRunner = !runner.active      ? ""
                                  : runner.movingLeft ? "Down+Right+Ctrl"
                                                      : "Down+Left+Ctrl";
  const bool left = combat.gunman.side == kGunmanLeft;
  if (GunmanStands()) {
    if (!lowAtRunner.empty()) return lowAtRunner;
    return FacingGunman() ? "Down+Ctrl" : left ? "Down+Left" : "Down+Right";
  }
  if (GunmanCrouches()) return FacingGunman() ? "Ctrl" : left ? "Left" : "Right";
  if (!lowAtRunner.empty()) return lowAtRunner;
  return "Right";
}

// Right, and Ctrl while the guard crouches.
std::string WalkAndFireKeys() { return GunmanCrouches() ? "Ctrl" : "Right"; }

constexpr int kKeys[] = {platform::VK_LEFT, platform::VK_RIGHT, platform::VK_DOWN,
                         platform::VK_CONTROL};
constexpr const char* kKeyNames[] = {"Left", "Right", "Down", "Ctrl"};

class FirstFight : public CombatTest {
 protected:
  void TearDown() override {
    assist = Assist{};
    CombatTest::TearDown();
  }

  // Plays the elevator hall from its entry with the player's keys; the
  // scene that comes next (5 when the hall was cleared, 4 after a game
  // over) and the lowest energy on the way.
  int32_t PlayTheHall(std::string (*player)(), bool assisted, int32_t& lowest) {
    NewGame(200);  // the game speed tarvola starts with
    assist.on = assisted;
    gameState.currentMusic = 1001;
    const uint64_t start = Frame();
    lowest = kFullEnergy;
    keys.clear();
    Script("");
    backend->afterPresent = [&](uint64_t frame) {
      if (frame - start > 20000) platform::RequestProgramEnd();
      lowest = std::min(lowest, gameState.heroEnergy);
      const std::string chosen = player();
      const size_t rel = frame - start;
      if (keys.size() <= rel) keys.resize(rel + 1);
      keys[rel] = chosen;
      const std::string pressed = "+" + chosen + "+";
      for (size_t k = 0; k < 4; ++k) {
        platform::SetKeyState(
            kKeys[k], pressed.find("+" + std::string(kKeyNames[k]) + "+") != std::string::npos);
      }
    };
    SceneElevatorHall(window);
    backend->afterPresent = nullptr;
    return gameState.sceneSelector;
  }

  // The keys of the last play, by frame from the hall's start.
  std::vector<std::string> keys;
};

TEST_F(FirstFight, TheGunmensRuleClearsTheElevatorHallWithoutTheAssist) {
  int32_t lowest = 0;
  EXPECT_EQ(PlayTheHall(RuleKeys, false, lowest), 5);
  EXPECT_GT(lowest, 0);
}

TEST_F(FirstFight, WalkingRightAndFiringAtACrouchedGuardReachesB70WithTheAssist) {
  int32_t lowest = 0;
  EXPECT_EQ(PlayTheHall(WalkAndFireKeys, true, lowest), 5);
  EXPECT_GT(lowest, 0);
  // Without the assist the same play falls in the hall.
  EXPECT_EQ(PlayTheHall(WalkAndFireKeys, false, lowest), 4);
}

// Writes the two plays as scripted inputs beside the winning ones, for the
// whole program to play (tests/playthrough): run with
// TARVOLA_WRITE_FIRST_FIGHT=1 --gtest_also_run_disabled_tests.
TEST_F(FirstFight, DISABLED_WriteFirstFightInputs) {
  struct Play {
    const char* file;
    std::string (*player)();
    bool assisted;
    const char* what;
  } plays[] = {
      {"first-fight-rule-slowdown200.input", RuleKeys, false,
       "crouch while a gunman stands, stand and fire while he crouches, a low shot at a runner"},
      {"first-fight-assisted-slowdown200.input", WalkAndFireKeys, true,
       "with the assist: walk right, fire while the guard crouches"},
  };
  for (const Play& p : plays) {
    int32_t lowest = 0;
    ASSERT_EQ(PlayTheHall(p.player, p.assisted, lowest), 5) << p.file;
    if (!std::getenv("TARVOLA_WRITE_FIRST_FIGHT")) continue;
    std::ofstream(std::string(COMBAT_WINNING_DIR) + "/" + p.file)
        << "# The elevator hall at slowdown 200, frames counted from its start: " << p.what << ".\n"
        << ScriptFromKeys(keys);
  }
}

}  // namespace
}  // namespace combat_test
