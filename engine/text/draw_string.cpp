#include "engine/text/draw_string.h"

#include <cstring>

#include "engine/text/compose.h"
#include "engine/text/fonts.h"
#include "engine/text/glyph_blend.h"

namespace {

GlyphTarget TargetOf(uint16_t* pixels, int pitch, const SurfaceHandle& surface) {
  return GlyphTarget{reinterpret_cast<uint8_t*>(pixels), pitch, surface->width, surface->height};
}

}  // namespace

void DrawString(WindowHandle window, int x, int y, const char* text, int32_t colour, int32_t style,
                const SurfaceHandle& surface) {
  if (!text) return;
  const size_t length = std::strlen(text);
  if (length == 0) return;
  // One lock for the whole string; a failed lock shows its box and the
  // cells are still made, as the shared work cells must end as before.
  int pitch = 0;
  uint16_t* pixels = LockSurface(window, surface, pitch);
  const GlyphTarget target = pixels ? TargetOf(pixels, pitch, surface) : GlyphTarget{};
  const uint16_t ink = static_cast<uint16_t>(colour & 0xFFFF);
  int64_t at = x;
  bool lastFullWidth = false;
  uint8_t full[kFullWidthGlyphBytes], half[kHalfWidthGlyphBytes];
  for (size_t i = 0; i < length; ++i) {
    const uint8_t b = static_cast<uint8_t>(text[i]);
    lastFullWidth = b >= 0x80;
    if (!lastFullWidth) {
      std::memcpy(half, fonts.HalfWidthGlyphs + b * kHalfWidthGlyphBytes, kHalfWidthGlyphBytes);
      ApplyTextStyle(half, kHalfWidthGlyphBytes, style);
      if (pixels) BlendGlyphCell(target, at, y, half, 8, ink);
      at += 8;
    } else {
      // A lead byte just before the end pairs with the terminating zero.
      ComposeSyllable(b, static_cast<uint8_t>(text[i + 1]), full);
      ++i;
      ApplyTextStyle(full, kFullWidthGlyphBytes, style);
      if (pixels) BlendGlyphCell(target, at, y, full, 16, ink);
      at += 16;
    }
  }
  // The work cells hold the last character, the other one cleared.
  std::memset(fonts.FullWidthCell, 0, sizeof fonts.FullWidthCell);
  std::memset(fonts.HalfWidthCell, 0, sizeof fonts.HalfWidthCell);
  if (lastFullWidth)
    std::memcpy(fonts.FullWidthCell, full, sizeof full);
  else
    std::memcpy(fonts.HalfWidthCell, half, sizeof half);
  if (pixels) UnlockSurface(window, surface);
}

void DrawGlyphCell(WindowHandle window, int x, int y, const uint8_t* cell, int width,
                   int32_t colour, const SurfaceHandle& surface) {
  if (width != 8 && width != 16) return;  // no other cell exists
  int pitch = 0;
  uint16_t* pixels = LockSurface(window, surface, pitch);
  if (!pixels) return;
  BlendGlyphCell(TargetOf(pixels, pitch, surface), x, y, cell, width,
                 static_cast<uint16_t>(colour & 0xFFFF));
  UnlockSurface(window, surface);
}
