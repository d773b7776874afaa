// A combat level left alone: the hero stands still, falls, and the level
// starts again after each game over, for tens of thousands of frames. What
// the process holds must not grow from one game over to the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "game/stage/game_state.h"
#include "tests/combat/combat_fixture.h"
#include "tests/support/process_status.h"

namespace combat_test {
namespace {

using Soak = CombatTest;

struct Sample {
  uint64_t frame;
  int64_t residentKb;
  int descriptors;
};

TEST_F(Soak, AHeroStandingStillThroughGameOversHoldsNoMoreMemoryOrFiles) {
  // TARVOLA_SOAK_FRAMES=60000 for a longer measurement.
  const uint64_t frames = static_cast<uint64_t>(testing_support::SoakFrames(20000));
  std::vector<Sample> samples;
  backend->afterPresent = [&](uint64_t frame) {
    if (frame % 250 == 0) {
      samples.push_back(
          {frame, testing_support::ResidentKilobytes(), testing_support::OpenDescriptors()});
    }
  };
  int entries = 0;
  while (Frame() < frames && entries < 1000) {
    RunCombatScene(4, window);
    ++entries;
    ASSERT_EQ(gameState.sceneSelector, 4) << "a game over starts the hall again";
  }
  ASSERT_GE(entries, 4) << "several game overs";
  // After the first quarter (warm-up: every picture touched, the mixer's
  // buffers grown), the highest figure of the second quarter against the
  // highest of the last.
  auto highest = [&](uint64_t from, uint64_t to) {
    Sample high{0, 0, 0};
    for (const Sample& s : samples) {
      if (s.frame < from || s.frame >= to) continue;
      high.residentKb = std::max(high.residentKb, s.residentKb);
      high.descriptors = std::max(high.descriptors, s.descriptors);
    }
    return high;
  };
  const Sample warm = highest(frames / 4, frames / 2);
  const Sample last = highest(frames * 3 / 4, frames + 1);
  std::printf(
      "combat soak: %d entries in %llu frames; resident %lld kB after warm-up, %lld kB at "
      "the end; open files %d, then %d\n",
      entries, static_cast<unsigned long long>(frames), static_cast<long long>(warm.residentKb),
      static_cast<long long>(last.residentKb), warm.descriptors, last.descriptors);
  EXPECT_LE(last.residentKb - warm.residentKb, 2048);
  EXPECT_EQ(last.descriptors, warm.descriptors);
}

}  // namespace
}  // namespace combat_test
