// Text drawing into a surface: one 16-pixel-high cell per character.
#pragma once

#include <cstdint>

#include "engine/display/display.h"
#include "engine/text/text_style.h"

// Draws a zero-terminated string of Johab syllables (lead byte 0x80 and up,
// 16 pixels wide) and single bytes (8 pixels wide) from (x, y) to the right.
// No byte is a control code; there is no line breaking. colour is RGB565 in
// the low 16 bits. The surface is locked once for the whole string; window
// owns the error box of a failed lock.
void DrawString(WindowHandle window, int x, int y, const char* text, int32_t colour, int32_t style,
                const SurfaceHandle& surface);

// Writes the set pixels of one cell (width 8 or 16, 16 rows) at (x, y),
// low byte of the colour first. Pixels outside the surface are not written;
// any other width draws nothing.
void DrawGlyphCell(WindowHandle window, int x, int y, const uint8_t* cell, int width,
                   int32_t colour, const SurfaceHandle& surface);
