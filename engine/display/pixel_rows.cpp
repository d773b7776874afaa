/*
 * Rewrites a row in place with SSE2 blocks, then a scalar tail.
 */
#include "engine/display/pixel_rows.h"

#include <emmintrin.h>

void MaskPixels(uint16_t* row, int count, uint16_t keep, uint16_t set) {
  const __m128i keepBits = _mm_set1_epi16(static_cast<int16_t>(keep));
  const __m128i setBits = _mm_set1_epi16(static_cast<int16_t>(set));
  int x = 0;
  for (; x + 8 <= count; x += 8) {
    __m128i* at = reinterpret_cast<__m128i*>(row + x);
    // Unaligned access, because row need not start on a 16-byte boundary.
    const __m128i pixels = _mm_loadu_si128(at);
    _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(pixels, keepBits), setBits));
  }
  // With count 19, this handles pixels 16 to 18.
  for (; x < count; ++x) row[x] = static_cast<uint16_t>((row[x] & keep) | set);
}
