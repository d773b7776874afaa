// Colour packing and the two solid fills of the back buffer.
#pragma once

#include <cstdint>

#include "engine/display/window.h"

// RGB565 from 8-bit components; negative components count as 0, components
// above 255 carry into the next field up. Callers keep the low 16 bits.
int32_t PackRgb565(int32_t red, int32_t green, int32_t blue);

// A bar three rows high (the rows y + 1 to y + 3), columns x1 to x2 - 1.
// Pixels are stored high byte first, so the colour shows byte-swapped.
void FillBar(WindowHandle window, int x1, int x2, int y, int32_t colour);
// A one-pixel column, rows y1 + 1 to y2 + 1 (none beyond 479), byte-swapped.
void FillColumn(WindowHandle window, int y1, int y2, int x, int32_t colour);
