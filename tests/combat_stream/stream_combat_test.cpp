// The combat scenes as tarvola-stream plays them: its floor runner sounds
// like the elevator from either side, also in the power passage, and its
// opening remark first waits 4,000,000 counter ticks that nothing cuts.
#include <gtest/gtest.h>

#include "engine/input/waits.h"
#include "game/stage/combat_state.h"
#include "game/stage/enemies.h"
#include "game/stage/game_state.h"
#include "game/stage/scenes.h"
#include "game/variant/build_variant.h"
#include "tests/combat/combat_fixture.h"

namespace combat_test {
namespace {

using StreamCombatTest = CombatTest;

TEST_F(StreamCombatTest, PassageRunnerSoundsLikeTheElevatorFromEitherSide) {
  for (const uint8_t movingLeft : {uint8_t{1}, uint8_t{0}}) {
    combat = CombatState{};
    // In the last frame of its cycle, far from the hero.
    combat.runner = Crawler{1, 0, movingLeft ? 639 : 0, movingLeft, 3, 0, 0};
    gameState.heroX = movingLeft ? 0 : 600;
    const size_t before = EffectsPlayed().size();
    RunnerStep(window, kPowerPassageParams);
    const auto effects = EffectsPlayed();
    ASSERT_EQ(effects.size(), before + 1) << int{movingLeft};
    EXPECT_NE(effects.back().find("ele.sfx"), std::string::npos) << effects.back();
  }
}

TEST_F(StreamCombatTest, OpeningRemarkWaitsFourMillionTicksFixedThenFourMillionSkippable) {
  const WaitConfig saved = waitConfig;
  waitConfig.clock = buildVariant.waitClock;
  gameState.heroEnergy = 1000;
  Script("221 Space\n300 Esc\n301-309 Ctrl");
  ScenePowerPassage(window);
  waitConfig = saved;
  const auto waits = TraceLines("wait");
  ASSERT_EQ(waits.size(), 2u);
  EXPECT_NE(waits[0].find("\"fixed\""), std::string::npos) << waits[0];
  EXPECT_NE(waits[0].find("\"us\":4000000"), std::string::npos) << waits[0];
  EXPECT_NE(waits[1].find("\"skippable\""), std::string::npos) << waits[1];
  EXPECT_NE(waits[1].find("\"us\":4000000"), std::string::npos) << waits[1];
  EXPECT_NE(waits[1].find("\"cut\":true"), std::string::npos) << waits[1];
}

}  // namespace
}  // namespace combat_test
