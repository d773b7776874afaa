#include "engine/input/waits.h"

#include "engine/input/joystick.h"
#include "engine/input/keys.h"
#include "engine/platform/messages.h"
#include "engine/platform/trace.h"

WaitConfig waitConfig;

namespace {

// The clock a wait runs on, and its end.
struct WaitClockReading {
  bool counter;
  uint64_t end;
};

WaitClockReading StartWait(uint32_t high, uint32_t low) {
  if (waitConfig.clock == WaitClock::kCounterTicks) {
    const uint64_t duration = (static_cast<uint64_t>(high) << 32) | low;
    return {true, platform::QueryPerformanceCounter() + duration};
  }
  return {false, static_cast<uint32_t>(platform::TimeGetTime() + low / 1000)};
}

bool Ended(const WaitClockReading& wait) {
  if (wait.counter) return platform::QueryPerformanceCounter() >= wait.end;
  // Unsigned 32-bit comparison of the millisecond clock, as the classic wait
  // does (it does not survive the clock wrapping, and need not).
  return platform::TimeGetTime() >= static_cast<uint32_t>(wait.end);
}

bool SkipHeld() {
  JoyInfo reading;
  ReadJoystick(0, reading);
  return KeyHeld(platform::VK_SPACE) || reading.wButtons == 1;
}

// Whether the wait is over: by its clock, or where a replayed recording
// says it ended. The clock is read either way, so that time runs on as in
// the recorded run.
bool Over(const WaitClockReading& wait, const platform::WaitRun& run) {
  const bool clockRanOut = Ended(wait);
  return run.scripted ? platform::WaitReachedScriptedEnd(run) : clockRanOut;
}

}  // namespace

bool WaitSkippable(uint32_t high, uint32_t low) {
  const WaitClockReading wait = StartWait(high, low);
  const platform::WaitRun run = platform::BeginWait();
  bool cut = false;
  while (!Over(wait, run)) {
    platform::PumpEvents();
    if (SkipHeld()) {
      cut = true;
      break;
    }
    if (platform::ProgramEndRequested()) break;
    platform::IdleBriefly();
  }
  platform::EndWait(run);
  platform::TraceEvent(
      "wait",
      {{"kind", "skippable"}, {"us", (static_cast<uint64_t>(high) << 32) | low}, {"cut", cut}});
  return cut;
}

void WaitFixed(uint32_t high, uint32_t low) {
  const WaitClockReading wait = StartWait(high, low);
  const platform::WaitRun run = platform::BeginWait();
  while (!Over(wait, run)) {
    platform::PumpEvents();
    if (platform::ProgramEndRequested()) break;
    platform::IdleBriefly();
  }
  platform::EndWait(run);
  platform::TraceEvent(
      "wait",
      {{"kind", "fixed"}, {"us", (static_cast<uint64_t>(high) << 32) | low}, {"cut", false}});
}
