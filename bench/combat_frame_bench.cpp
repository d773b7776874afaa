// A full combat frame of the B70 floor, drawn from the generated stage
// pictures: the scenery pair, the hero, a gunman, a runner and a grabber with
// their explosions, the hero's shot, the title band, the foreground and the
// energy bar; once without the flip (what the game draws) and once with it
// (the platform's present copies the shown frame twice more). Beside them,
// memcpy of as many bytes as the drawing writes, as the floor of its cost.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench/bench_display.h"
#include "engine/display/display.h"
#include "game/stage/combat.h"
#include "game/stage/combat_level.h"
#include "game/stage/game_state.h"
#include "game/stage/stage_resources.h"

namespace {

// Bytes the frame writes: two full-screen pairs (near scenery, foreground),
// the hero's cell, the three enemies, five explosion copies, the title band,
// a shot line and the energy bar.
constexpr size_t kScreenBytes = 640 * 480 * 2;
constexpr size_t kFrameBytes = 2 * kScreenBytes + 80 * 140 * 2 + 59 * 110 * 2 + 29 * 30 * 2 +
                               39 * 20 * 2 + 5 * 80 * 77 * 2 + 27 * 370 * 2 + 3 * 360 * 2 +
                               3 * 400 * 2;

// The moment of the fight the frame shows.
void SetUpFight() {
  GameState& g = gameState;
  g.walkSpeed = 4;
  g.heroX = 380;
  g.heroY = 295;
  g.worldX = 1400;
  g.scrollX = 1000;
  g.heroEnergy = 150;
  g.heroUpright = 1;
  g.shotToggle = 1;
  g.shotStartX = 458;
  g.shotY = 313;
  g.shotRightEnd = 640;
  combat = CombatState{};
  combat.pose = kPoseRunRight;
  combat.layerScroll = 300;
  combat.titleCounter = 60;
  combat.titleColour = 120;
  combat.fireState = kFiringHigh;
  combat.shotDirection = 1;
  combat.gunman = Gunman{1, 0, 40, kGunmanLeft, 10, 5, 1, 11, 0, 1};
  combat.runner = Crawler{1, 0, 520, 1, 1, 0, 0};
  combat.grabber = Crawler{1, 0, 150, 0, 0, 0, 0};
  combat.gunmanExplosion = Explosion{1, 1, 250};
  combat.runnerExplosion = Explosion{1, 2, 560};
  combat.grabberExplosion = Explosion{1, 3, 100};
}

// The level's own frame drawing; the alarm never sounds (it is due at 150).
void DrawFrame(WindowHandle window) {
  int32_t alarm = 0;
  DrawLevelBack(window, kB70FloorLevel, alarm);
  DrawLevelFront(window, kB70FloorLevel);
}

void RunFrames(benchmark::State& state, bool flip) {
  if (!bench::LoadBenchStage()) {
    state.SkipWithError("the stage pictures did not load");
    return;
  }
  WindowHandle window = bench::UseBenchDisplay();
  for (auto _ : state) {
    state.PauseTiming();
    SetUpFight();
    state.ResumeTiming();
    DrawFrame(window);
    if (flip) FlipScreen();
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFrameBytes));
  state.counters["frame_bytes"] = static_cast<double>(kFrameBytes);
}

void BM_CombatFrameB70(benchmark::State& state) { RunFrames(state, false); }
BENCHMARK(BM_CombatFrameB70);
void BM_CombatFrameB70_WithFlip(benchmark::State& state) { RunFrames(state, true); }
BENCHMARK(BM_CombatFrameB70_WithFlip);

void BM_CombatFrameB70_Memcpy(benchmark::State& state) {
  std::vector<uint8_t> from(kFrameBytes, 0x5A), to(kFrameBytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), kFrameBytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFrameBytes));
  state.counters["frame_bytes"] = static_cast<double>(kFrameBytes);
}
BENCHMARK(BM_CombatFrameB70_Memcpy);

}  // namespace
