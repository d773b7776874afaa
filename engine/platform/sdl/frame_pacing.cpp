/*
 * Works out when the next frame is due and where a frame sits in the output, without reading a
 * clock or touching a window.
 */
#include "engine/platform/sdl/frame_pacing.h"

#include <algorithm>

#include "engine/platform/platform.h"

namespace platform {

namespace {
constexpr uint64_t kFramesPerSecond = 60;

// Counting from start keeps rounding from adding up: at 1000 ticks a second, frames 1, 2 and 3
// fall due at 16, 33 and 50.
uint64_t TickOf(const FramePacer& pacer, uint64_t frequency) {
  return pacer.start + pacer.frames * frequency / kFramesPerSecond;
}
}  // namespace

uint64_t PaceAfterPresent(FramePacer& pacer, uint64_t now, uint64_t frequency) {
  if (!pacer.started) {
    pacer.started = true;
    pacer.start = now;
    pacer.frames = 0;
  }
  ++pacer.frames;
  const uint64_t next = TickOf(pacer, frequency);
  // At 1000 ticks a second the allowance is 66 ticks: with next at 50, 116 still catches up and
  // 117 restarts.
  if (now > next + kMaxFramesBehind * frequency / kFramesPerSecond) {
    // Too far behind: count from this frame again instead of catching up.
    pacer.start = now;
    pacer.frames = 1;
    return TickOf(pacer, frequency);
  }
  return next;
}

FrameRect FitFrame(int outputWidth, int outputHeight) {
  if (outputWidth <= 0 || outputHeight <= 0) return FrameRect{0, 0, 0, 0};
  // An output of 1920 x 1080 gives min(3, 2) = 2, so 1280 x 960 at (320, 60).
  const int scale = std::min(outputWidth / kScreenWidth, outputHeight / kScreenHeight);
  int w = 0, h = 0;
  if (scale >= 1) {
    w = kScreenWidth * scale;
    h = kScreenHeight * scale;
  } else if (static_cast<int64_t>(outputWidth) * kScreenHeight <=
             static_cast<int64_t>(outputHeight) * kScreenWidth) {
    w = outputWidth;
    h = static_cast<int>(static_cast<int64_t>(outputWidth) * kScreenHeight / kScreenWidth);
  } else {
    h = outputHeight;
    w = static_cast<int>(static_cast<int64_t>(outputHeight) * kScreenWidth / kScreenHeight);
  }
  return FrameRect{(outputWidth - w) / 2, (outputHeight - h) / 2, w, h};
}

}  // namespace platform
