/*
 * Composes a syllable in two 128-bit registers: SplitSyllable picks a glyph and set for each part,
 * OrGlyph lays the glyphs over each other, and the result goes to cell.
 */
#include "engine/text/compose.h"

#include <emmintrin.h>

#include "engine/text/fonts.h"

namespace {

// A 32-byte glyph as its upper and lower eight rows.
struct CellHalves {
  __m128i top = _mm_setzero_si128();
  __m128i bottom = _mm_setzero_si128();
};

// Reads 32 bytes at glyph, which needs no alignment.
void OrGlyph(CellHalves& cell, const uint8_t* glyph) {
  cell.top = _mm_or_si128(cell.top, _mm_loadu_si128(reinterpret_cast<const __m128i*>(glyph)));
  cell.bottom =
      _mm_or_si128(cell.bottom, _mm_loadu_si128(reinterpret_cast<const __m128i*>(glyph + 16)));
}

}  // namespace

void ComposeSyllable(uint8_t lead, uint8_t trail, uint8_t* cell) {
  const SyllableParts parts = SplitSyllable(lead, trail);
  CellHalves composed;
  // Part number 0 means no such part. With all three 0 the cell comes out blank, as it is always
  // overwritten whole.
  if (parts.initial != 0)
    OrGlyph(composed, fonts.InitialGlyphs + InitialGlyphOffset(parts.initialSet, parts.initial));
  if (parts.medial != 0)
    OrGlyph(composed, fonts.MedialGlyphs + MedialGlyphOffset(parts.medialSet, parts.medial));
  if (parts.final != 0)
    OrGlyph(composed, fonts.FinalGlyphs + FinalGlyphOffset(parts.finalSet, parts.final));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(cell), composed.top);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(cell + 16), composed.bottom);
}
