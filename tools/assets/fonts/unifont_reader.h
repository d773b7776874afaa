// Reads the glyphs the game's fonts are made from out of GNU Unifont's hex
// file (gzip-compressed or plain): the 8 x 16 glyphs of U+0000..U+00FF and
// the 16 x 16 precomposed Hangul syllables U+AC00..U+D7A3.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace unifont {

inline constexpr int kSyllableCount = 11172;

// Rows top to bottom; in a row the most significant bit is the leftmost pixel.
using HalfGlyph = std::array<uint8_t, 16>;
using FullGlyph = std::array<uint16_t, 16>;

struct Glyphs {
  std::array<HalfGlyph, 256> half{};  // code point c at [c]
  std::array<bool, 256> hasHalf{};    // Unifont has an 8 x 16 glyph for c
  std::vector<FullGlyph> syllables;   // U+AC00 + i at [i], all of them
};

// The Unifont file to read: $TARVOLA_UNIFONT if set, else Debian's.
std::string DefaultPath();

// False with a reason when the file cannot be read, is larger than any
// Unifont release, has a malformed line or lacks a Hangul syllable.
bool Read(const std::string& path, Glyphs& glyphs, std::string& error);

}  // namespace unifont
