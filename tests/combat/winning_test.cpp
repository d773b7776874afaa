// Each combat level can be won from its start with the committed scripted
// input, without developer keys, at slowdown 200 and at 0; the levels are
// played one after another, as the whole game plays them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/platform/keyboard.h"
#include "engine/platform/messages.h"
#include "game/stage/combat_state.h"
#include "game/stage/combat_system.h"
#include "game/stage/game_state.h"
#include "tests/combat/autopilot.h"
#include "tests/combat/combat_fixture.h"
#include "tests/combat/winning_input.h"

namespace combat_test {
namespace {

constexpr int kPilotKeys[] = {platform::VK_LEFT, platform::VK_RIGHT, platform::VK_DOWN,
                              platform::VK_CONTROL, platform::VK_SPACE};
constexpr const char* kPilotKeyNames[] = {"Left", "Right", "Down", "Ctrl", "Space"};

class WinningTest : public CombatTest, public ::testing::WithParamInterface<int32_t> {
 protected:
  // Plays scenes 4 to 7 one after another, from the elevator hall's entry as
  // the taxi ride leaves it, either from the committed inputs or by the
  // autopilot (writing down its keys). Returns the scenes in the order they
  // ran.
  std::vector<int32_t> PlayChain(int32_t slowdown, bool pilot) {
    NewGame(slowdown);
    gameState.sceneSelector = 4;
    gameState.heroX = 50;
    gameState.heroY = 297;
    gameState.currentMusic = 1001;
    std::vector<int32_t> order;
    const uint64_t chainStart = Frame();
    while (gameState.stageEnd == 0 && order.size() < 8) {
      const int32_t scene = gameState.sceneSelector;
      order.push_back(scene);
      energyAtStart[scene] = gameState.heroEnergy;
      const uint64_t start = Frame();
      std::vector<std::string>& keys = recorded[scene];
      keys.clear();
      if (pilot) {
        Script("");
        backend->afterPresent = [&, scene, start](uint64_t frame) {
          if (frame - chainStart > 40000) platform::RequestProgramEnd();
          const std::string chosen = AutopilotKeys(scene);
          for (size_t k = 0; k < 5; ++k) {
            platform::SetKeyState(
                kPilotKeys[k],
                ("+" + chosen + "+").find("+" + std::string(kPilotKeyNames[k]) + "+") !=
                    std::string::npos);
          }
          const size_t rel = frame - start;
          if (keys.size() <= rel) keys.resize(rel + 1);
          keys[rel] = chosen;
        };
      } else {
        Script(WinningInput(scene, slowdown));
        backend->afterPresent = [&](uint64_t frame) {
          if (frame - chainStart > 40000) platform::RequestProgramEnd();
        };
      }
      RunCombatScene(scene, window);
      backend->afterPresent = nullptr;
      frames[scene] = Frame() - start;
    }
    return order;
  }

  std::map<int32_t, std::vector<std::string>> recorded;
  std::map<int32_t, int32_t> energyAtStart;
  std::map<int32_t, uint64_t> frames;
};

void ExpectWon(const std::vector<int32_t>& order) {
  EXPECT_EQ(order, (std::vector<int32_t>{4, 5, 6, 7}));
  EXPECT_EQ(gameState.stageEnd, 1);
  EXPECT_EQ(gameState.quitFlag, 1);
  EXPECT_EQ(systemFight.heroShown, 0) << "the light took the hero, the ending ran";
  EXPECT_FALSE(platform::ProgramEndRequested()) << "ran too long";
}

TEST_P(WinningTest, CommittedInputsWinEveryLevel) {
  const auto order = PlayChain(GetParam(), false);
  ExpectWon(order);
  for (const auto& [scene, energy] : energyAtStart) {
    RecordProperty("scene" + std::to_string(scene) + "_energy_at_start", energy);
    RecordProperty("scene" + std::to_string(scene) + "_frames", static_cast<int>(frames[scene]));
  }
}

// Writes the winning inputs anew from the autopilot's play (run by hand with
// TARVOLA_WRITE_WINNING=1 and --gtest_also_run_disabled_tests).
TEST_P(WinningTest, DISABLED_WriteWinningInputs) {
  const int32_t slowdown = GetParam();
  const auto order = PlayChain(slowdown, true);
  ExpectWon(order);
  if (!std::getenv("TARVOLA_WRITE_WINNING") || HasFailure()) return;
  for (const auto& [scene, keys] : recorded) {
    std::ofstream out(WinningFile(scene, slowdown));
    out << "# Scene " << scene << " at slowdown " << slowdown
        << ", frames counted from the scene's start; wins it without developer keys.\n"
        << ScriptFromKeys(keys);
    std::printf("scene %d: %zu frames, energy at start %d\n", scene, keys.size(),
                energyAtStart[scene]);
  }
}

INSTANTIATE_TEST_SUITE_P(Slowdown, WinningTest, ::testing::Values(200, 0));

}  // namespace
}  // namespace combat_test
