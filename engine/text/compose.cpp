/*
 * Clears the cell, splits the two bytes into jamo indices and shape sets, then ORs in each glyph
 * present. Index 0 means no such jamo, so a code naming none leaves the cell blank.
 */
#include "engine/text/compose.h"

#include <cstring>

#include "engine/text/fonts.h"

namespace {

void OrGlyph(uint8_t* cell, const uint8_t* glyph) {
  for (int k = 0; k < kFullWidthGlyphBytes; ++k) cell[k] |= glyph[k];
}

}  // namespace

void ComposeSyllable(uint8_t lead, uint8_t trail, uint8_t* cell) {
  std::memset(cell, 0, kFullWidthGlyphBytes);
  const SyllableParts parts = SplitSyllable(lead, trail);
  if (parts.initial != 0)
    OrGlyph(cell, fonts.InitialGlyphs + InitialGlyphOffset(parts.initialSet, parts.initial));
  if (parts.medial != 0)
    OrGlyph(cell, fonts.MedialGlyphs + MedialGlyphOffset(parts.medialSet, parts.medial));
  if (parts.final != 0)
    OrGlyph(cell, fonts.FinalGlyphs + FinalGlyphOffset(parts.finalSet, parts.final));
}
