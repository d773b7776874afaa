// Busy waits measured in microseconds. Each pass pumps the window system so
// key state stays fresh, and gives the processor away for about 1 ms.
#pragma once

#include <cstdint>

// How a build measures its waits: the millisecond clock (the duration's low
// half divided by 1000) or the high-resolution counter (the whole duration
// counted in ticks).
enum class WaitClock { kMilliseconds, kCounterTicks };

struct WaitConfig {
  WaitClock clock = WaitClock::kMilliseconds;
};
extern WaitConfig waitConfig;

// Each wait's passes are a segment of input polls of their own (see
// engine/platform/input_position.h), so recorded input replays exactly.
//
// Both waits end at once when the program end is requested (window closed,
// fatal error, stop signal); a quit message that was merely posted leaves
// them running, as the classic waits never looked at the queue.
//
// Ends early when Space is held or the joystick's button word is exactly 1.
// Returns whether it was cut short by the player.
bool WaitSkippable(uint32_t durationHigh, uint32_t durationLow);
void WaitFixed(uint32_t durationHigh, uint32_t durationLow);
inline bool WaitSkippable(uint64_t duration) {
  return WaitSkippable(static_cast<uint32_t>(duration >> 32), static_cast<uint32_t>(duration));
}
inline void WaitFixed(uint64_t duration) {
  WaitFixed(static_cast<uint32_t>(duration >> 32), static_cast<uint32_t>(duration));
}
