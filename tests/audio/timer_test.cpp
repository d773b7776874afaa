// Real periodic timers (no device open: each timer has its own thread).
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/platform/audio_device.h"

namespace {

TEST(PeriodicTimer, AKillFromAnotherThreadMeetsEveryTimerWhole) {
  // A second thread kills each timer as soon as it can be found, racing its
  // start. A timer found before its thread was assigned would be destroyed
  // joinable (the process ends).
  std::atomic<uint32_t> target{0};
  std::atomic<bool> done{false};
  std::thread killer([&] {
    while (!done) {
      if (const uint32_t id = target.load()) platform::KillPeriodicTimer(id);
    }
  });
  const uint32_t first = platform::StartPeriodicTimer(1000, [] {});
  ASSERT_NE(first, 0u);
  uint32_t last = first;
  for (int round = 0; round < 2000; ++round) {
    target = last + 1;  // the id the next start hands out
    const uint32_t id = platform::StartPeriodicTimer(1000, [] {});
    ASSERT_EQ(id, last + 1);
    platform::KillPeriodicTimer(id);
    last = id;
  }
  done = true;
  killer.join();
  platform::KillPeriodicTimer(first);
}

TEST(PeriodicTimer, TicksOnItsThreadUntilKilled) {
  std::atomic<int> ticks{0};
  const uint32_t id = platform::StartPeriodicTimer(5, [&] { ++ticks; });
  while (ticks < 3) std::this_thread::yield();
  platform::KillPeriodicTimer(id);
  const int after = ticks;
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(ticks, after) << "no tick once the kill returned";
}

}  // namespace
