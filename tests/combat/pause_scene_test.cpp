// The pause inside a combat scene: no frame passes while it is on, the
// window's close button ends it and the program, and a press of the pause
// key before the stage does not pause its first frame.
#include <gtest/gtest.h>

#include "game/stage/combat.h"
#include "game/stage/game_state.h"
#include "game/stage/pause.h"
#include "game/stage/scenes.h"
#include "tests/combat/combat_fixture.h"

namespace combat_test {
namespace {

using PauseScene = CombatTest;

TEST_F(PauseScene, TheCloseButtonEndsAPauseAndTheGameAtOnce) {
  gameState.currentMusic = 1002;
  const uint64_t start = Frame();
  Script("5.0.0 P\n5.1.40 Close\n");
  SceneElevatorHall(window);
  EXPECT_EQ(Frame() - start, 5u) << "no frame while paused";
  EXPECT_EQ(gameState.stageEnd, 1);
  EXPECT_EQ(gameState.quitFlag, 1);
  const auto pauses = TraceLines("pause");
  ASSERT_EQ(pauses.size(), 2u);
  EXPECT_NE(pauses[1].find("\"stills\":40"), std::string::npos) << pauses[1];
}

TEST_F(PauseScene, APressBeforeTheStageIsForgotten) {
  gameState.currentMusic = 1002;
  Script("0 P\n1 Esc\n2-9 Ctrl\n");
  platform::PumpEvents();  // P went down before the scene
  ForgetPausePresses();
  SceneElevatorHall(window);
  EXPECT_TRUE(TraceLines("pause").empty());
}

}  // namespace
}  // namespace combat_test
