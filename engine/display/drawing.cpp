/*
 * Packs colours and fills solid areas of the back buffer; each fill locks it, writes within fixed
 * 640 x 480 limits and unlocks it, and draws nothing when the lock fails.
 */
#include "engine/display/drawing.h"

#include <algorithm>
#include <utility>

#include "engine/display/display.h"

int32_t PackRgb565(int32_t red, int32_t green, int32_t blue) {
  red = std::max(red, 0);
  green = std::max(green, 0);
  blue = std::max(blue, 0);
  const uint32_t r = static_cast<uint32_t>(red) & ~7u;
  const uint32_t g = static_cast<uint32_t>(green) & ~3u;
  const uint32_t b = static_cast<uint32_t>(blue);
  // White (255, 255, 255) gives 0xF800 | 0x07E0 | 0x001F = 0xFFFF; a red of 256 gives 0x10000,
  // beyond the low 16 bits.
  return static_cast<int32_t>((r << 8) | (g << 3) | (b >> 3));
}

namespace {

// The fills write the colour's high byte at the lower address.
void WriteSwapped(uint8_t* pixel, int32_t colour) {
  pixel[0] = static_cast<uint8_t>((colour >> 8) & 0xFF);
  pixel[1] = static_cast<uint8_t>(colour & 0xFF);
}

}  // namespace

void FillBar(WindowHandle window, int x1, int x2, int y, int32_t colour) {
  int pitch = 0;
  uint8_t* pixels = reinterpret_cast<uint8_t*>(LockBackSurface(window, pitch));
  if (!pixels) return;
  x1 = std::clamp(x1, 0, 638);
  x2 = std::clamp(x2, 0, 638);
  if (x1 > x2) std::swap(x1, x2);
  if (y >= 0 && y < 475) {
    for (int row = y + 1; row <= y + 3; ++row) {
      uint8_t* line = pixels + static_cast<size_t>(row) * pitch;
      // Column x2 is not painted, so equal ends draw nothing and, after the clamp, 637 is the last
      // column possible.
      for (int c = x1; c < x2; ++c) WriteSwapped(line + c * 2, colour);
    }
  }
  UnlockBackSurface(window);
}

void FillColumn(WindowHandle window, int y1, int y2, int x, int32_t colour) {
  int pitch = 0;
  uint8_t* pixels = reinterpret_cast<uint8_t*>(LockBackSurface(window, pitch));
  if (!pixels) return;
  y1 = std::clamp(y1, 0, 479);
  y2 = std::clamp(y2, 0, 479);
  if (y1 > y2) std::swap(y1, y2);
  if (x >= 0 && x < 638) {
    // Both ends count here: y1 = y2 = 100 paints row 101, while 479 for both paints nothing, as
    // row 480 is off the screen.
    for (int row = y1 + 1; row <= y2 + 1 && row <= 479; ++row) {
      WriteSwapped(pixels + static_cast<size_t>(row) * pitch + x * 2, colour);
    }
  }
  UnlockBackSurface(window);
}
