#include "tools/assets/fonts/glyph_shape.h"

namespace assets {

using unifont::FullGlyph;

bool Inked(const FullGlyph& glyph, int r, int c) {
  return r >= 0 && r < 16 && c >= 0 && c < 16 && (glyph[r] & (0x8000u >> c));
}

FullGlyph Shifted(const FullGlyph& glyph, int dy, int dx) {
  FullGlyph out{};
  for (int r = 0; r < 16; ++r) {
    const int from = r - dy;
    if (from < 0 || from > 15) continue;
    out[r] = static_cast<uint16_t>(dx > 0 ? glyph[from] >> dx : glyph[from] << -dx);
  }
  return out;
}

namespace {

// Labels the regions of one kind (ink or background) by flood fill; returns
// how many there are, counting for background only those off the edge.
int CountRegions(const FullGlyph& glyph, bool ink) {
  bool seen[16][16] = {};
  int stack[256][2];
  int regions = 0;
  for (int r0 = 0; r0 < 16; ++r0)
    for (int c0 = 0; c0 < 16; ++c0) {
      if (seen[r0][c0] || Inked(glyph, r0, c0) != ink) continue;
      bool touchesEdge = false;
      int top = 0;
      stack[top][0] = r0, stack[top][1] = c0, ++top;
      seen[r0][c0] = true;
      while (top > 0) {
        --top;
        const int r = stack[top][0], c = stack[top][1];
        touchesEdge = touchesEdge || r == 0 || r == 15 || c == 0 || c == 15;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            // Ink joins at corners; background only through sides, so that
            // a diagonal stroke still closes a counter.
            if ((dy == 0 && dx == 0) || (!ink && dy != 0 && dx != 0)) continue;
            const int y = r + dy, x = c + dx;
            if (y < 0 || y > 15 || x < 0 || x > 15 || seen[y][x] || Inked(glyph, y, x) != ink)
              continue;
            seen[y][x] = true;
            stack[top][0] = y, stack[top][1] = x, ++top;
          }
      }
      if (ink || !touchesEdge) ++regions;
    }
  return regions;
}

}  // namespace

GlyphShape ShapeOf(const FullGlyph& glyph) {
  return {CountRegions(glyph, true), CountRegions(glyph, false)};
}

bool FlipKeepsShape(const FullGlyph& glyph, int r, int c) {
  // The eight neighbours; outside the cell counts as background, which is
  // how the edge joins the outer background region.
  constexpr int kRing[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, 1},
                               {1, 1},   {1, 0},  {1, -1}, {0, -1}};
  bool ink[8];
  for (int k = 0; k < 8; ++k) ink[k] = Inked(glyph, r + kRing[k][0], c + kRing[k][1]);
  // Pieces of one kind among the neighbours: ink joined at corners too,
  // background only through sides; background pieces count only where they
  // touch the pixel's side.
  auto pieces = [&](bool ofInk) {
    int label[8];
    for (int k = 0; k < 8; ++k) label[k] = k;
    auto find = [&](int k) {
      while (label[k] != k) k = label[k];
      return k;
    };
    for (int a = 0; a < 8; ++a)
      for (int b = a + 1; b < 8; ++b) {
        if (ink[a] != ofInk || ink[b] != ofInk) continue;
        const int dy = kRing[a][0] - kRing[b][0], dx = kRing[a][1] - kRing[b][1];
        const int distance = (dy < 0 ? -dy : dy) + (dx < 0 ? -dx : dx);
        const bool joined = ofInk ? (dy >= -1 && dy <= 1 && dx >= -1 && dx <= 1) : distance == 1;
        if (joined) label[find(a)] = find(b);
      }
    bool counted[8] = {};
    int count = 0;
    for (int k = 0; k < 8; ++k) {
      const bool side = kRing[k][0] == 0 || kRing[k][1] == 0;
      if (ink[k] != ofInk || (!ofInk && !side) || counted[find(k)]) continue;
      counted[find(k)] = true;
      ++count;
    }
    return count;
  };
  // A simple point: exactly one stroke and one background region meet here,
  // so inking or clearing it changes neither count.
  return pieces(true) == 1 && pieces(false) == 1;
}

}  // namespace assets
