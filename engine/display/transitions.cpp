/*
 * Changes the picture in steps: each copies part of the source into a temporary surface, then
 * copies that whole surface to the back buffer and flips. The temporary surface gathers the
 * picture, because after a flip the back buffer need not hold the previous step.
 */
#include "engine/display/transitions.h"

#include "engine/display/blit.h"

namespace {

void ShowStep(const SurfaceHandle& temporary) {
  BltFast(display.backSurface, 0, 0, temporary, Rect{0, 0, 640, 480}, DDBLTFAST_NOCOLORKEY);
  FlipScreen();
}

void Wipe(WindowHandle window, int pattern, const SurfaceHandle& temporary,
          const SurfaceHandle& source) {
  if (pattern == 1) {
    for (int i = 0; i < 10; ++i) {
      // Each pass copies 48 rows; i = 3 takes rows 3, 13 and so on to 473.
      for (int row = i; row < 480; row += 10) {
        BltFast(temporary, 0, row, source, Rect{0, row, 640, row + 1}, DDBLTFAST_NOCOLORKEY);
      }
      ShowStep(temporary);
    }
  } else if (pattern == 0) {
    // The quarters go clockwise from the top left. The largest start, 630 + 5, ends at 640, so
    // each block fits.
    constexpr int kOffsets[4][2] = {{0, 0}, {0, 5}, {5, 5}, {5, 0}};  // (down, right)
    for (const auto& offset : kOffsets) {
      for (int cy = 0; cy < 480; cy += 10) {
        for (int cx = 0; cx < 640; cx += 10) {
          const int x = cx + offset[1], y = cy + offset[0];
          BltFast(temporary, x, y, source, Rect{x, y, x + 5, y + 5}, DDBLTFAST_NOCOLORKEY);
        }
      }
      ShowStep(temporary);
    }
  }
  (void)window;
}

}  // namespace

void WipeToSurface(WindowHandle window, int pattern, const SurfaceHandle& source) {
  SurfaceHandle temporary;
  if (!CreateOffscreenSurface(window, temporary, 640, 480, 0)) return;
  Wipe(window, pattern, temporary, source);
}

void WipeFromScreen(WindowHandle window, int pattern) {
  SurfaceHandle temporary;
  if (!CreateOffscreenSurface(window, temporary, 640, 480, 0)) return;
  // Starting from the present screen keeps it visible in the parts not yet replaced by the work
  // surface.
  BltFast(temporary, 0, 0, display.primarySurface, Rect{0, 0, 640, 480}, DDBLTFAST_NOCOLORKEY);
  Wipe(window, pattern, temporary, display.workSurface);
}
