// The assist (off by default): half the cost of every hit, gunmen that hold
// their fire until a level's title and opening remark are over, and B70
// entered with full energy. Off, the fights go by their own rules.
#include "game/stage/assist.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "game/stage/combat.h"
#include "game/stage/game_state.h"
#include "game/stage/scenes.h"
#include "tests/combat/combat_fixture.h"

namespace combat_test {
namespace {

class AssistTest : public CombatTest {
 protected:
  void TearDown() override {
    assist = Assist{};
    CombatTest::TearDown();
  }
};

TEST_F(AssistTest, EveryHitCostsHalfWithOddHalvesPaidByTheNextHit) {
  struct Case {
    int32_t damage, hits, lostOff, lostOn;
  } cases[] = {
      {2, 1, 2, 1},     // a gunman's shot
      {3, 2, 6, 3},     // B70's middle shot: 1, then 2
      {1, 1, 1, 0},     // a grabber's hold step: half owed ...
      {1, 2, 2, 1},     // ... and paid by the next
      {20, 1, 20, 10},  // a floor runner
      {5, 3, 15, 7},    // laser beams: 2, 3, 2
  };
  for (const Case& c : cases) {
    for (bool on : {false, true}) {
      assist = Assist{};
      assist.on = on;
      gameState.heroEnergy = 200;
      for (int32_t i = 0; i < c.hits; ++i) HurtHero(c.damage);
      EXPECT_EQ(200 - gameState.heroEnergy, on ? c.lostOn : c.lostOff)
          << c.damage << " x" << c.hits << (on ? " assisted" : "");
    }
  }
}

// A hero who stands still in the elevator hall: the first gunman shoots at
// him about 1.7 s in, under the title; with the assist nobody shoots before
// the title has faded and the opening remark is over, and the first hit then
// costs 1 instead of 2.
TEST_F(AssistTest, GunmenHoldFireUntilTheTitleAndTheRemarkAreOver) {
  for (bool on : {false, true}) {
    NewGame(200);
    assist = Assist{};
    assist.on = on;
    const uint64_t start = Frame();
    uint64_t firstHit = 0, remarkOver = 0;
    int32_t firstLoss = 0;
    backend->afterPresent = [&](uint64_t frame) {
      if (!remarkOver && !combat.talkPending) remarkOver = frame - start;
      if (!firstHit && gameState.heroEnergy < kFullEnergy) {
        firstHit = frame - start;
        firstLoss = kFullEnergy - gameState.heroEnergy;
        gameState.heroEnergy = 0;  // the game over ends the scene
      }
    };
    Script("");
    SceneElevatorHall(window);
    backend->afterPresent = nullptr;
    ASSERT_GT(firstHit, 0u);
    if (on) {
      EXPECT_GT(firstHit, remarkOver);
      EXPECT_GT(remarkOver, 200u);
      EXPECT_EQ(firstLoss, 1);
    } else {
      EXPECT_LT(firstHit, 199u) << "under the title card";
      EXPECT_EQ(firstLoss, 2);
    }
    // No gunman's shot sounds before the remark with the assist.
    uint64_t firstShot = 0;
    for (const std::string& e : EffectsPlayed()) {
      unsigned long frame = 0;
      std::sscanf(e.c_str(), "%lu", &frame);
      if (frame > start && e.find("shot.sfx") != std::string::npos) {
        firstShot = frame - start;
        break;
      }
    }
    if (on) {
      EXPECT_GE(firstShot, remarkOver);
    } else {
      EXPECT_LT(firstShot, 199u);
    }
  }
}

TEST_F(AssistTest, B70IsEnteredWithFullEnergyOnlyWithTheAssist) {
  for (bool on : {false, true}) {
    NewGame(200);
    assist = Assist{};
    assist.on = on;
    gameState.heroEnergy = 60;  // what was left after the elevator hall
    gameState.currentMusic = 1002;
    int32_t entered = -1;
    const uint64_t start = Frame();
    backend->afterPresent = [&](uint64_t frame) {
      if (frame - start == 1) {
        entered = gameState.heroEnergy;
        gameState.heroEnergy = 0;
      }
    };
    Script("");
    SceneB70Floor(window);
    backend->afterPresent = nullptr;
    EXPECT_EQ(entered, on ? 200 : 60);
  }
}

}  // namespace
}  // namespace combat_test
