/*
 * Walks the string byte by byte, builds each character in a work cell shared through fonts, styles
 * it there and blits it. Because the cells are shared, two DrawString calls must not run at the
 * same time. The surface is locked and unlocked once per character, not once per string.
 */
#include "engine/text/draw_string.h"

#include <cstring>

#include "engine/text/compose.h"
#include "engine/text/fonts.h"

void DrawString(WindowHandle window, int x, int y, const char* text, int32_t colour,
                int32_t style, const SurfaceHandle& surface) {
  if (!text) return;
  const size_t length = std::strlen(text);
  for (size_t i = 0; i < length; ++i) {
    std::memset(fonts.FullWidthCell, 0, sizeof fonts.FullWidthCell);
    std::memset(fonts.HalfWidthCell, 0, sizeof fonts.HalfWidthCell);
    const uint8_t b = static_cast<uint8_t>(text[i]);
    if (b < 0x80) {
      std::memcpy(fonts.HalfWidthCell, fonts.HalfWidthGlyphs + b * kHalfWidthGlyphBytes,
                  kHalfWidthGlyphBytes);
      ApplyTextStyle(fonts.HalfWidthCell, kHalfWidthGlyphBytes, style);
      DrawGlyphCell(window, x, y, fonts.HalfWidthCell, 8, colour, surface);
      x += 8;
    } else {
      // A lead byte just before the end pairs with the terminating zero.
      ComposeSyllable(b, static_cast<uint8_t>(text[i + 1]), fonts.FullWidthCell);
      // Skips the trail byte. If that was the terminating zero, i ends up past length and the loop
      // stops.
      ++i;
      ApplyTextStyle(fonts.FullWidthCell, kFullWidthGlyphBytes, style);
      DrawGlyphCell(window, x, y, fonts.FullWidthCell, 16, colour, surface);
      x += 16;
    }
  }
}

void DrawGlyphCell(WindowHandle window, int x, int y, const uint8_t* cell, int width,
                   int32_t colour, const SurfaceHandle& surface) {
  if (width != 8 && width != 16) return;  // no other cell exists
  int pitch = 0;
  uint8_t* pixels = reinterpret_cast<uint8_t*>(LockSurface(window, surface, pitch));
  if (!pixels) return;
  const uint8_t low = static_cast<uint8_t>(colour & 0xFF);
  const uint8_t high = static_cast<uint8_t>((colour >> 8) & 0xFF);
  const int bytesPerRow = width / 8;
  for (int row = 0; row < 16; ++row) {
    const int py = y + row;
    // Clipping is per pixel, so a cell partly outside still shows its visible part.
    if (py < 0 || py >= surface->height) continue;
    for (int column = 0; column < width; ++column) {
      const int px = x + column;
      if (px < 0 || px >= surface->width) continue;
      // In a 16-wide cell, row 3, column 10 is byte 3 * 2 + 1 = 7, tested with mask 0x20.
      const uint8_t bits = cell[row * bytesPerRow + column / 8];
      if ((bits & (0x80 >> (column % 8))) == 0) continue;
      // pitch counts bytes, so px is doubled to match.
      uint8_t* pixel = pixels + static_cast<ptrdiff_t>(py) * pitch + 2 * px;
      pixel[0] = low;
      pixel[1] = high;
    }
  }
  // Nothing returns between the successful lock and here, which keeps the two calls paired.
  UnlockSurface(window, surface);
}
