// The fixed 60 Hz pace of presents and the placement of the 640 x 480 frame
// in a window of any size. Plain arithmetic, so it can be tested without a
// display.
#pragma once

#include <cstdint>

namespace platform {

struct FramePacer {
  bool started = false;
  uint64_t start = 0;   // counter value of the first present
  uint64_t frames = 0;  // presents since start
};

// Frames we may fall behind before the pace starts again from now (a
// debugger stop or a long load must not be followed by a burst of frames).
constexpr uint64_t kMaxFramesBehind = 4;

// Counts one present made at counter value now (frequency ticks a second)
// and returns the counter value to sleep until before the next frame.
uint64_t PaceAfterPresent(FramePacer& pacer, uint64_t now, uint64_t frequency);

struct FrameRect {
  int x = 0, y = 0, w = 0, h = 0;
};

// Where a 640 x 480 frame goes in an output of the given size: an integer
// multiple when one fits, else the largest 4:3 fit; centred either way.
FrameRect FitFrame(int outputWidth, int outputHeight);

}  // namespace platform
