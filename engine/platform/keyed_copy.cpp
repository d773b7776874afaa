/*
 * Copies rows of 16-bit pixels, treating a source value of 0 as transparent, with three routines
 * that differ in vector width and masking. KeyedRowCopyFor maps processor features to one of them
 * and returns it as a pointer for the caller to run. Each routine goes through a row in whole
 * vectors, finishes the pixels left over, then steps both pointers by their pitches, so the pixels
 * between width and pitch stay untouched.
 */
#include "engine/platform/keyed_copy.h"

#include <immintrin.h>

namespace platform {

namespace {

// The pixels after the last whole vector, one by one.
inline void CopyTailKeyed(uint16_t* dst, const uint16_t* src, int from, int width) {
  for (int x = from; x < width; ++x) {
    if (src[x] != 0) dst[x] = src[x];
  }
}

// Eight pixels: all black leaves the destination untouched, none black
// stores the source without reading the destination, else a blend.
inline void CopyEightKeyed(uint16_t* dst, const uint16_t* src) {
  const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
  const __m128i transparent = _mm_cmpeq_epi16(s, _mm_setzero_si128());
  // The byte mask holds two bits per pixel, so eight transparent pixels give 0xFFFF, while a
  // transparent first pixel alone gives 0x0003 and goes on to the blend.
  const int mask = _mm_movemask_epi8(transparent);
  if (mask == 0xFFFF) return;
  if (mask == 0) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), s);
    return;
  }
  const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
  // Source lanes under the transparent mask are already 0, so OR-ing in the kept destination
  // pixels completes the blend without masking s.
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_or_si128(_mm_and_si128(transparent, d), s));
}

}  // namespace

KeyedRowCopy KeyedRowCopyFor(bool avx2, bool avx512BwVl) {
  if (avx2 && avx512BwVl) return CopyRowsKeyedAvx512;
  if (avx2) return CopyRowsKeyedAvx2;
  return CopyRowsKeyedSse2;
}

void CopyRowsKeyedSse2(uint16_t* dst, int dstPitchPixels, const uint16_t* src, int srcPitchPixels,
                       int width, int height) {
  for (int y = 0; y < height; ++y) {
    int x = 0;
    for (; x + 8 <= width; x += 8) CopyEightKeyed(dst + x, src + x);
    CopyTailKeyed(dst, src, x, width);
    dst += dstPitchPixels;
    src += srcPitchPixels;
  }
}

// The target attribute lets this function alone use AVX2 instructions, so it may only be called on
// a processor that has them.
__attribute__((target("avx2"))) void CopyRowsKeyedAvx2(uint16_t* dst, int dstPitchPixels,
                                                       const uint16_t* src, int srcPitchPixels,
                                                       int width, int height) {
  const __m256i zero = _mm256_setzero_si256();
  for (int y = 0; y < height; ++y) {
    int x = 0;
    for (; x + 16 <= width; x += 16) {
      const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + x));
      const __m256i transparent = _mm256_cmpeq_epi16(s, zero);
      const int mask = _mm256_movemask_epi8(transparent);
      // Sixteen transparent pixels set all 32 mask bits, which read as -1 in a signed int.
      if (mask == -1) continue;
      __m256i* out = reinterpret_cast<__m256i*>(dst + x);
      if (mask == 0) {
        _mm256_storeu_si256(out, s);
        continue;
      }
      const __m256i d = _mm256_loadu_si256(out);
      _mm256_storeu_si256(out, _mm256_or_si256(_mm256_and_si256(transparent, d), s));
    }
    // At most 15 pixels remain, so one step of eight is enough: a width of 29 goes as 16, 8 and
    // then 5 single pixels.
    if (x + 8 <= width) {
      CopyEightKeyed(dst + x, src + x);
      x += 8;
    }
    CopyTailKeyed(dst, src, x, width);
    dst += dstPitchPixels;
    src += srcPitchPixels;
  }
}

__attribute__((target("avx512bw,avx512vl"))) void CopyRowsKeyedAvx512(uint16_t* dst,
                                                                      int dstPitchPixels,
                                                                      const uint16_t* src,
                                                                      int srcPitchPixels, int width,
                                                                      int height) {
  for (int y = 0; y < height; ++y) {
    int x = 0;
    for (; x + 16 <= width; x += 16) {
      const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + x));
      _mm256_mask_storeu_epi16(dst + x, _mm256_test_epi16_mask(s, s), s);
    }
    // Here width - x is 1 to 15, which keeps the shift in range; 13 remaining pixels give the mask
    // 0x1FFF.
    if (x < width) {
      // The last pixels through the same masks: lanes past the row are
      // neither read nor written.
      const __mmask16 rest = static_cast<__mmask16>((1u << (width - x)) - 1);
      const __m256i s = _mm256_maskz_loadu_epi16(rest, src + x);
      _mm256_mask_storeu_epi16(dst + x, _mm256_mask_test_epi16_mask(rest, s, s), s);
    }
    dst += dstPitchPixels;
    src += srcPitchPixels;
  }
}

}  // namespace platform
