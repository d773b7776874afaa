// The cells and source rectangles the screens copy from each picture, drawn
// over the contact sheet so a misplaced piece of art is seen at once.
#pragma once

#include <span>

namespace assets {

// The hero's pose sheets: frame f of 0 to 7 is the cell (80 f, 0)-(80 f + 80,
// 140), frame 8 + f the cell below it.
inline constexpr int kSpriteCellWidth = 80;
inline constexpr int kSpriteCellHeight = 140;

struct NamedRect {
  int left, top, right, bottom;  // right and bottom exclusive
};

// The rectangles known for a picture (none for most full-screen pictures).
std::span<const NamedRect> KnownRects(const char* gameName);

}  // namespace assets
