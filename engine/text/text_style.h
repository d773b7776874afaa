// The four looks of a text cell, made by bit operations on the glyph.
#pragma once

#include <cstdint>

enum TextStyle : int32_t { Plain = 0, Outline = 1, Inverse = 2, Shadow = 3 };

// Styles a 16-byte (half-width) or 32-byte (full-width) cell in place.
// Outline: the ring of pixels touching the ink horizontally or vertically.
// Inverse: everything but the ink. Shadow: pixels right of or below the ink.
// Any other style value leaves the cell as it is.
void ApplyTextStyle(uint8_t* cell, int byteCount, int32_t style);
