// Builds the 16 x 16 glyph of one Johab syllable by OR-ing its jamo glyphs.
#pragma once

#include <cstdint>

// cell: 32 bytes, two bytes a row, most significant bit leftmost.
void ComposeSyllable(uint8_t lead, uint8_t trail, uint8_t* cell);
