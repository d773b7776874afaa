// Writing the ink of a glyph cell into locked pixels, eight pixels at a
// time: each byte of the cell picks a mask of eight pixels from a table, and
// the colour goes where the mask is set.
#pragma once

#include <cstdint>

// The pixels of a locked surface (pitch in bytes).
struct GlyphTarget {
  uint8_t* pixels = nullptr;
  int pitch = 0;
  int width = 0;
  int height = 0;
};

// Writes the set pixels of one cell (width 8 or 16, 16 rows, most
// significant bit leftmost) at (x, y) in colour, clipped to the target once
// for the whole cell. Any other width draws nothing.
void BlendGlyphCell(const GlyphTarget& target, int64_t x, int64_t y, const uint8_t* cell, int width,
                    uint16_t colour);
