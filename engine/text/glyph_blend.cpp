#include "engine/text/glyph_blend.h"

#include <immintrin.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/platform/cpu_features.h"

namespace {

// Row k of the table is byte k spread over eight pixels: 0xFFFF where its
// bit is set, leftmost pixel from the most significant bit.
using InkMasks = std::array<std::array<uint16_t, 8>, 256>;
constexpr InkMasks MakeInkMasks() {
  InkMasks masks{};
  for (int bits = 0; bits < 256; ++bits)
    for (int column = 0; column < 8; ++column)
      masks[bits][column] = (bits & (0x80 >> column)) ? 0xFFFF : 0;
  return masks;
}
alignas(16) constexpr InkMasks kInkMasks = MakeInkMasks();

// Eight pixels inside the target.
inline void BlendEight(uint8_t* pixels, uint8_t bits, __m128i colour) {
  if (bits == 0) return;
  const __m128i mask = _mm_load_si128(reinterpret_cast<const __m128i*>(kInkMasks[bits].data()));
  const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
  const __m128i ink = _mm_or_si128(_mm_andnot_si128(mask, old), _mm_and_si128(mask, colour));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), ink);
}

// The columns first..end-1 (0 to 7) of a group that the target's edge
// cuts; pixels is the place of column first.
inline void BlendClipped(uint8_t* pixels, uint8_t bits, int first, int end, uint16_t colour) {
  for (int column = first; column < end; ++column, pixels += 2) {
    const uint16_t mask = kInkMasks[bits][column];
    uint16_t old;
    std::memcpy(&old, pixels, 2);
    const uint16_t ink = static_cast<uint16_t>((old & ~mask) | (colour & mask));
    std::memcpy(pixels, &ink, 2);
  }
}

// The rows first..end-1 of a full-width cell wholly inside the target, a
// row of sixteen pixels at a time.
__attribute__((target("avx2"))) void BlendWholeRowsAvx2(uint8_t* row, int pitch,
                                                        const uint8_t* bits, int64_t first,
                                                        int64_t end, uint16_t colour) {
  const __m256i colours = _mm256_set1_epi16(static_cast<int16_t>(colour));
  for (int64_t r = first; r < end; ++r, row += pitch) {
    const uint8_t left = bits[2 * r], right = bits[2 * r + 1];
    if ((left | right) == 0) continue;
    const __m128i leftMask =
        _mm_load_si128(reinterpret_cast<const __m128i*>(kInkMasks[left].data()));
    const __m128i rightMask =
        _mm_load_si128(reinterpret_cast<const __m128i*>(kInkMasks[right].data()));
    const __m256i mask = _mm256_inserti128_si256(_mm256_castsi128_si256(leftMask), rightMask, 1);
    __m256i* at = reinterpret_cast<__m256i*>(row);
    const __m256i old = _mm256_loadu_si256(at);
    _mm256_storeu_si256(
        at, _mm256_or_si256(_mm256_andnot_si256(mask, old), _mm256_and_si256(mask, colours)));
  }
}

}  // namespace

void BlendGlyphCell(const GlyphTarget& target, int64_t x, int64_t y, const uint8_t* cell, int width,
                    uint16_t colour) {
  BlendGlyphCellAs(platform::CpuHasAvx2() ? GlyphBlendForm::kAvx2 : GlyphBlendForm::kSse2, target, x,
                   y, cell, width, colour);
}

void BlendGlyphCellAs(GlyphBlendForm form, const GlyphTarget& target, int64_t x, int64_t y,
                      const uint8_t* cell, int width, uint16_t colour) {
  if (width != 8 && width != 16) return;  // no other cell exists
  const int64_t firstRow = std::max<int64_t>(0, -y);
  const int64_t endRow = std::min<int64_t>(16, target.height - y);
  const int64_t firstColumn = std::max<int64_t>(0, -x);
  const int64_t endColumn = std::min<int64_t>(width, target.width - x);
  if (firstRow >= endRow || firstColumn >= endColumn) return;
  const int groups = width / 8;
  // Per group of eight columns: the columns inside the target, once.
  int groupFirst[2] = {8, 8}, groupEnd[2] = {0, 0};
  bool whole[2] = {false, false};
  for (int g = 0; g < groups; ++g) {
    groupFirst[g] = static_cast<int>(std::clamp<int64_t>(firstColumn - 8 * g, 0, 8));
    groupEnd[g] = static_cast<int>(std::clamp<int64_t>(endColumn - 8 * g, 0, 8));
    whole[g] = groupFirst[g] == 0 && groupEnd[g] == 8;
  }
  if (form == GlyphBlendForm::kAvx2 && groups == 2 && whole[0] && whole[1]) {
    BlendWholeRowsAvx2(target.pixels + (y + firstRow) * target.pitch + 2 * x, target.pitch, cell,
                       firstRow, endRow, colour);
    return;
  }
  const __m128i colours = _mm_set1_epi16(static_cast<int16_t>(colour));
  // The cell's left edge may lie left of the target: addresses are formed
  // only for columns inside it.
  uint8_t* row = target.pixels + (y + firstRow) * target.pitch;
  for (int64_t r = firstRow; r < endRow; ++r, row += target.pitch) {
    const uint8_t* bits = cell + r * groups;
    for (int g = 0; g < groups; ++g) {
      if (whole[g]) {
        BlendEight(row + 2 * (x + 8 * g), bits[g], colours);
      } else if (groupFirst[g] < groupEnd[g]) {
        BlendClipped(row + 2 * (x + 8 * g + groupFirst[g]), bits[g], groupFirst[g], groupEnd[g],
                     colour);
      }
    }
  }
}
