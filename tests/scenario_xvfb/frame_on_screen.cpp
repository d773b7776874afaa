/*
 * Checks that a screenshot shows a given 640 x 480 frame at a given place and scale. WaitForFrame
 * takes screenshots in a loop and passes each one to CompareFrame for the picture and, if asked,
 * to LitOutside for the bars around it.
 */
#include "tests/scenario_xvfb/frame_on_screen.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/platform/png_writer.h"

namespace scenario {

Difference CompareFrame(const Screenshot& shot, const std::vector<uint16_t>& frame,
                        const Placement& placement) {
  constexpr int kRounding = 2;
  constexpr int kWidth = 640, kHeight = 480;
  Difference difference;
  const int s = placement.scale;
  if (placement.x < 0 || placement.y < 0 || placement.x + kWidth * s > shot.width ||
      placement.y + kHeight * s > shot.height) {
    // A placement that reaches off the screen counts as wholly different, which also keeps the
    // loops below inside the screenshot.
    return Difference{kWidth * kHeight * s * s, 255};
  }
  for (int y = 0; y < kHeight * s; ++y) {
    for (int x = 0; x < kWidth * s; ++x) {
      // Whole-number division maps each block of s by s screen pixels to one frame pixel. At scale
      // 2, x 5 and y 3 read column 2 of row 1, index 642.
      const uint16_t p = frame[static_cast<size_t>(y / s) * kWidth + x / s];
      const Rgb seen = PixelAt(shot, placement.x + x, placement.y + y);
      const int worst = std::max({std::abs(seen.r - platform::Expand5(p >> 11)),
                                  std::abs(seen.g - platform::Expand6((p >> 5) & 0x3F)),
                                  std::abs(seen.b - platform::Expand5(p & 0x1F))});
      difference.largest = std::max(difference.largest, worst);
      if (worst > kRounding) ++difference.pixels;
    }
  }
  return difference;
}

int LitOutside(const Screenshot& shot, const Placement& placement) {
  const int right = placement.x + 640 * placement.scale;
  const int bottom = placement.y + 480 * placement.scale;
  int lit = 0;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      // The right and bottom edges are the first pixels outside the picture.
      if (x >= placement.x && x < right && y >= placement.y && y < bottom) continue;
      const Rgb seen = PixelAt(shot, x, y);
      if (seen.r + seen.g + seen.b > 0) ++lit;
    }
  }
  return lit;
}

bool WaitForFrame(const XSession& session, const std::string& scratchFile,
                  const std::vector<uint16_t>& frame, const Placement& placement, bool barsBlack,
                  int timeoutMs, Difference& difference) {
  // Starting from a total mismatch keeps a run without a single screenshot from looking like a
  // match.
  difference = Difference{640 * 480, 255};
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (std::chrono::steady_clock::now() < end) {
    Screenshot shot;
    if (TakeScreenshot(session, scratchFile, shot)) {
      difference = CompareFrame(shot, frame, placement);
      // When only the bars are lit, the result can be false although difference reports no wrong
      // pixels.
      if (difference.pixels == 0 && (!barsBlack || LitOutside(shot, placement) == 0)) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

}  // namespace scenario
