// The shape of a 16 x 16 glyph as a reader tells it apart: how many strokes
// (8-connected ink components) and how many enclosed counters (background
// regions, 4-connected, that do not reach the cell's edge).
#pragma once

#include "tools/assets/fonts/unifont_reader.h"

namespace assets {

// Whether pixel (r, c) is inked; outside the cell nothing is.
bool Inked(const unifont::FullGlyph& glyph, int r, int c);
// The glyph moved dy rows down and dx columns right (negative: up, left);
// what leaves the cell is lost.
unifont::FullGlyph Shifted(const unifont::FullGlyph& glyph, int dy, int dx);

struct GlyphShape {
  int components = 0;
  int holes = 0;
  friend bool operator==(const GlyphShape&, const GlyphShape&) = default;
};

GlyphShape ShapeOf(const unifont::FullGlyph& glyph);

// Whether flipping pixel (r, c) leaves the shape as it is, judged from its
// eight neighbours: the pixel must be a simple point of the ink (it joins
// exactly one stroke and one background region around it) and, when ink is
// taken away, not a stroke of its own. Never says yes where the shape
// changes; may say no where ShapeOf would show none.
bool FlipKeepsShape(const unifont::FullGlyph& glyph, int r, int c);

}  // namespace assets
