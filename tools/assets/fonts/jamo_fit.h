// Derives the jamo glyph sets of the composed font from precomposed
// syllables, so that OR-ing the glyphs a syllable's sets name rebuilds it
// as closely as the sets allow.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/text/jamo_tables.h"
#include "tools/assets/fonts/unifont_reader.h"

namespace assets {

// Every glyph of the composed font in file order: the initial sets, then the
// vowel sets, then the final sets.
inline constexpr int kFirstMedialGlyph = kInitialSets * kInitialGlyphsPerSet;  // 160
inline constexpr int kFirstFinalGlyph =
    kFirstMedialGlyph + kMedialSets * kMedialGlyphsPerSet;                                  // 248
inline constexpr int kJamoGlyphCount = kFirstFinalGlyph + kFinalSets * kFinalGlyphsPerSet;  // 360
using JamoFont = std::array<unifont::FullGlyph, kJamoGlyphCount>;

// The glyphs (numbers in file order) syllable s (from U+AC00) is composed
// of: initial, vowel, final; -1 where it has no such jamo.
std::array<int, 3> FileGlyphsOfSyllable(int s);

// syllables: the 11172 glyphs of U+AC00.. in order. Starts every glyph from
// the ink common to all syllables that use it, then re-votes each glyph's
// pixels over those syllables, the other two parts held fixed, `rounds` times.
// Set 7 (the initial before a compound vowel and a final) is first fitted as
// two glyph sets, one per place Unifont draws it at; each consonant is then
// drawn whole at one of them and the syllables are fitted against that.
JamoFont FitJamoFont(const std::vector<unifont::FullGlyph>& syllables, int rounds);

// The composed font file: 32 bytes a glyph, row r in bytes 2r and 2r + 1.
std::vector<uint8_t> ComposedFontBytes(const JamoFont& font);
// The half-width font file: 256 glyphs of 16 bytes; glyphs Unifont draws
// wide (control characters) stay blank.
std::vector<uint8_t> HalfWidthFontBytes(const unifont::Glyphs& glyphs);

}  // namespace assets
