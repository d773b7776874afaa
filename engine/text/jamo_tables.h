// The tables that turn a Johab code into the three jamo glyphs of a
// syllable: which glyph (index in its set) and which shape variant (set).
// Header-only so that the font generator picks glyphs by the same rules the
// engine draws them with.
#pragma once

#include <cstdint>

// Glyph counts of the composed font file, index 0 being "no such jamo".
inline constexpr int kInitialSets = 8, kInitialGlyphsPerSet = 20;
inline constexpr int kMedialSets = 4, kMedialGlyphsPerSet = 22;
inline constexpr int kFinalSets = 4, kFinalGlyphsPerSet = 28;
inline constexpr int kFullWidthGlyphBytes = 32;
inline constexpr int kHalfWidthGlyphBytes = 16;

// Glyph index of each 5-bit Johab jamo code.
inline constexpr uint8_t InitialIndex[32] = {0,  0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                             10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0,
                                             0,  0,  0,  0,  0,  0,  0,  0,  0,  0};
inline constexpr uint8_t MedialIndex[32] = {0,  0,  0,  1,  2,  3,  4,  5,  0,  0,  6,
                                            7,  8,  9,  10, 11, 0,  0,  12, 13, 14, 15,
                                            16, 17, 0,  0,  18, 19, 20, 21, 0,  0};
inline constexpr uint8_t FinalIndex[32] = {0,  0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                           10, 11, 12, 13, 14, 15, 16, 0,  17, 18, 19,
                                           20, 21, 22, 23, 24, 25, 26, 27, 0,  0};

// Set of the initial consonant, by vowel glyph index.
inline constexpr int8_t InitialSetNoFinal[22] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 3,
                                                 3, 3, 1, 2, 4, 4, 4, 2, 1, 3, 0};
inline constexpr int8_t InitialSetWithFinal[22] = {0, 5, 5, 5, 5, 5, 5, 5, 5, 6, 7,
                                                   7, 7, 6, 6, 7, 7, 7, 6, 6, 7, 5};
// Set of the vowel, by initial glyph index.
inline constexpr int8_t MedialSetNoFinal[20] = {0, 0, 1, 1, 1, 1, 1, 1, 1, 1,
                                                1, 1, 1, 1, 1, 1, 0, 1, 1, 1};
inline constexpr int8_t MedialSetWithFinal[20] = {0, 2, 3, 3, 3, 3, 3, 3, 3, 3,
                                                  3, 3, 3, 3, 3, 3, 2, 3, 3, 3};
// Set of the final consonant, by vowel glyph index.
inline constexpr int8_t FinalSet[22] = {0, 0, 2, 0, 2, 1, 2, 1, 2, 3, 0,
                                        2, 1, 3, 3, 1, 2, 1, 3, 3, 1, 1};

// The glyphs one syllable is built from.
struct SyllableParts {
  int initial = 0, medial = 0, final = 0;           // glyph indices, 0 = none
  int initialSet = 0, medialSet = 0, finalSet = 0;  // shape variants
};

// Splits the Johab bytes of a syllable. Every lead byte is taken as a
// syllable; codes that name no jamo give index 0.
constexpr SyllableParts SplitSyllable(uint8_t lead, uint8_t trail) {
  const int initialCode = (lead >> 2) & 31;
  const int medialCode = (lead & 3) * 8 + (trail >> 5);
  const int finalCode = trail & 31;
  SyllableParts parts;
  parts.initial = InitialIndex[initialCode];
  parts.medial = MedialIndex[medialCode];
  parts.final = FinalIndex[finalCode];
  if (parts.final != 0) {
    parts.initialSet = InitialSetWithFinal[parts.medial];
    parts.medialSet = MedialSetWithFinal[parts.initial];
  } else {
    parts.initialSet = InitialSetNoFinal[parts.medial];
    parts.medialSet = MedialSetNoFinal[parts.initial];
  }
  parts.finalSet = FinalSet[parts.medial];
  return parts;
}

// Byte offset of a glyph within its array (initial, medial or final glyphs).
constexpr int InitialGlyphOffset(int set, int index) {
  return (kInitialGlyphsPerSet * set + index) * kFullWidthGlyphBytes;
}
constexpr int MedialGlyphOffset(int set, int index) {
  return (kMedialGlyphsPerSet * set + index) * kFullWidthGlyphBytes;
}
constexpr int FinalGlyphOffset(int set, int index) {
  return (kFinalGlyphsPerSet * set + index) * kFullWidthGlyphBytes;
}
