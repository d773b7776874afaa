// Writing the ink of a glyph cell into locked pixels, eight pixels at a
// time: each byte of the cell picks a mask of eight pixels from a table, and
// the colour goes where the mask is set. Where the processor has AVX2, a
// full-width row inside the target is one sixteen-pixel step.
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

// The two forms behind BlendGlyphCell, which picks AVX2 where the processor
// has it (platform::CpuHasAvx2); they write the same pixels (tests run both).
enum class GlyphBlendForm { kSse2, kAvx2 };
void BlendGlyphCellAs(GlyphBlendForm form, const GlyphTarget& target, int64_t x, int64_t y,
                      const uint8_t* cell, int width, uint16_t colour);
