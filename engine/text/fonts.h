// The two bitmap fonts: jamo glyph sets for Korean syllables and a
// half-width font for single bytes. Loaded once at start-up, static for the
// whole run; nothing is allocated.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/display/window.h"
#include "engine/text/jamo_tables.h"

inline constexpr int kInitialGlyphBytes = kInitialSets * kInitialGlyphsPerSet * 32;  // 5120
inline constexpr int kMedialGlyphBytes = kMedialSets * kMedialGlyphsPerSet * 32;     // 2816
inline constexpr int kFinalGlyphBytes = kFinalSets * kFinalGlyphsPerSet * 32;        // 3584
inline constexpr int kComposedFontBytes =
    kInitialGlyphBytes + kMedialGlyphBytes + kFinalGlyphBytes;          // 11520
inline constexpr int kHalfWidthFontBytes = 256 * kHalfWidthGlyphBytes;  // 4096

inline constexpr const char* kFontLoadFailure = "Hangul font loading faied : ";

struct FontData {
  uint8_t InitialGlyphs[kInitialGlyphBytes] = {};
  uint8_t MedialGlyphs[kMedialGlyphBytes] = {};
  uint8_t FinalGlyphs[kFinalGlyphBytes] = {};
  uint8_t HalfWidthGlyphs[kHalfWidthFontBytes] = {};
  // Work cells shared by all text drawing, rewritten for every character.
  uint8_t FullWidthCell[kFullWidthGlyphBytes] = {};
  uint8_t HalfWidthCell[kHalfWidthGlyphBytes] = {};
};
extern FontData fonts;

// Reads the composed font and the half-width font. A file that cannot be
// opened shows a box naming it and asks the program to quit; loading goes on
// with the other file. A short file leaves the rest of its glyphs as they were.
void LoadFonts(WindowHandle window, const std::string& composedPath,
               const std::string& halfWidthPath);

// Empty when the file at path is a font file of exactly bytes bytes (a mod's
// font must be whole); else why not.
std::string FontFileProblem(const std::string& path, size_t bytes);

// Zeroes every font array and work cell (tests, program start).
void ResetFonts();
