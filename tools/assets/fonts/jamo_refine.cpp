#include "tools/assets/fonts/jamo_refine.h"

#include <algorithm>
#include <bit>

#include "tools/assets/fonts/glyph_shape.h"

namespace assets {
namespace {

using unifont::FullGlyph;

// What a syllable is worth: its IoU, and far more for having Unifont's
// shape (strokes and counters), which a reader sees before any pixel.
constexpr double kShapeWeight = 0.5;

struct Match {
  int both = 0, either = 0;  // ink pixels in both cells, in either
  bool sameShape = false;    // (components, holes) are Unifont's
};

double Iou(Match m) { return m.either == 0 ? 1.0 : static_cast<double>(m.both) / m.either; }
double Worth(Match m) { return Iou(m) + (m.sameShape ? kShapeWeight : 0.0); }

struct Refiner {
  const std::vector<FullGlyph>& want;
  JamoFont& font;
  std::vector<std::array<int, 3>> parts;  // per syllable, its glyphs
  std::vector<std::vector<int>> users;    // per glyph, the syllables using it
  std::vector<Match> match;               // per syllable, as the font stands
  std::vector<GlyphShape> shape;          // per syllable, as the font stands
  std::vector<GlyphShape> wantShape;      // per syllable, Unifont's
};

// Rows of syllable s without glyph g.
FullGlyph Others(const Refiner& f, int s, int g) {
  FullGlyph rows{};
  for (int id : f.parts[s])
    if (id >= 0 && id != g)
      for (int r = 0; r < 16; ++r) rows[r] |= f.font[id][r];
  return rows;
}

Match MatchOf(const FullGlyph& cell, const FullGlyph& want) {
  Match m;
  for (int r = 0; r < 16; ++r) {
    m.both += std::popcount(static_cast<unsigned>(cell[r] & want[r]));
    m.either += std::popcount(static_cast<unsigned>(cell[r] | want[r]));
  }
  return m;
}

// True when no ink pixel around (r, c) stands alone, none of its eight
// neighbours inked.
bool NoLonePixelNear(const FullGlyph& glyph, int r, int c) {
  for (int y = r - 1; y <= r + 1; ++y)
    for (int x = c - 1; x <= c + 1; ++x) {
      if (!Inked(glyph, y, x)) continue;
      bool touching = false;
      for (int dy = -1; dy <= 1 && !touching; ++dy)
        for (int dx = -1; dx <= 1 && !touching; ++dx)
          touching = (dy != 0 || dx != 0) && Inked(glyph, y + dy, x + dx);
      if (!touching) return false;
    }
  return true;
}

// Marks a reader sees as faults, each anchored at one pixel. A change may
// add none, in the glyph or in a syllable using it (strokes of two glyphs
// meet there, so a clean glyph can still make a fault where it touches
// another):
//  - a hook: a stroke end whose one neighbour turns, "##" over ".#", or
//    juts one pixel past a corner;
//  - a nub: a one-pixel stroke standing on the middle of another, "#" over
//    "###" (set apart from the caps of ㅎ and ㅊ, which the fit has already);
//  - a pinhole: a clear pixel between two inked ones in a row or a column,
//    "#.#", which breaks a stroke or sets a stray pixel beside it;
//  - a doubled bar: three pixels inked in a row and again two rows below,
//    with the row between them clear;
//  - a corner-only pixel (no side neighbour) or a diagonal step, "#." over
//    ".#": a square corner with its pixel taken out, a stroke stepping aside;
//  - an inked 2 x 2 square: a stroke thickened.
constexpr int kStep[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

// For an inked pixel with exactly one side neighbour, the step towards it.
bool StrokeEnd(const FullGlyph& glyph, int r, int c, int& way) {
  if (!Inked(glyph, r, c)) return false;
  int neighbours = 0;
  for (int k = 0; k < 4; ++k)
    if (Inked(glyph, r + kStep[k][0], c + kStep[k][1])) ++neighbours, way = k;
  return neighbours == 1;
}

bool HookAt(const FullGlyph& glyph, int r, int c) {
  int way = 0;
  if (!StrokeEnd(glyph, r, c, way)) return false;
  const int qr = r + kStep[way][0], qc = c + kStep[way][1];
  const int across = way < 2 ? 2 : 0;  // the two steps square to the way
  return Inked(glyph, qr + kStep[across][0], qc + kStep[across][1]) !=
         Inked(glyph, qr + kStep[across + 1][0], qc + kStep[across + 1][1]);
}

bool NubAt(const FullGlyph& glyph, int r, int c) {
  int way = 0;
  if (!StrokeEnd(glyph, r, c, way)) return false;
  const int qr = r + kStep[way][0], qc = c + kStep[way][1];
  const int across = way < 2 ? 2 : 0;
  return Inked(glyph, qr + kStep[across][0], qc + kStep[across][1]) &&
         Inked(glyph, qr + kStep[across + 1][0], qc + kStep[across + 1][1]);
}

bool PinholeAt(const FullGlyph& glyph, int r, int c) {
  if (Inked(glyph, r, c)) return false;
  return (Inked(glyph, r, c - 1) && Inked(glyph, r, c + 1)) ||
         (Inked(glyph, r - 1, c) && Inked(glyph, r + 1, c));
}

bool DoubledBarAt(const FullGlyph& glyph, int r, int c) {
  for (int x = c; x < c + 3; ++x)
    if (!Inked(glyph, r, x) || Inked(glyph, r + 1, x) || !Inked(glyph, r + 2, x)) return false;
  return true;
}

bool CornerOnlyAt(const FullGlyph& glyph, int r, int c) {
  return Inked(glyph, r, c) && !Inked(glyph, r - 1, c) && !Inked(glyph, r + 1, c) &&
         !Inked(glyph, r, c - 1) && !Inked(glyph, r, c + 1);
}

// The 2 x 2 block with (r, c) at its top left: a diagonal step or a square.
bool BadBlockAt(const FullGlyph& glyph, int r, int c) {
  const bool topLeft = Inked(glyph, r, c), topRight = Inked(glyph, r, c + 1);
  const bool bottomLeft = Inked(glyph, r + 1, c), bottomRight = Inked(glyph, r + 1, c + 1);
  const bool step = (topLeft && bottomRight && !topRight && !bottomLeft) ||
                    (topRight && bottomLeft && !topLeft && !bottomRight);
  return step || (topLeft && topRight && bottomLeft && bottomRight);
}

bool FaultAt(const FullGlyph& glyph, int r, int c) {
  return HookAt(glyph, r, c) || NubAt(glyph, r, c) || PinholeAt(glyph, r, c) ||
         DoubledBarAt(glyph, r, c) || CornerOnlyAt(glyph, r, c) || BadBlockAt(glyph, r, c);
}

// Every fault a flip at (r, c) can make is anchored within this of it.
constexpr int kFaultReach = 3;

// Whether `after` has a fault near (r, c) that `before` lacks at the same
// place. Judged by place, not by count, so that a flip cannot buy a new
// fault by mending an old one.
bool NewFaultNear(const FullGlyph& before, const FullGlyph& after, int r, int c) {
  for (int y = std::max(0, r - kFaultReach); y <= std::min(15, r + kFaultReach); ++y)
    for (int x = std::max(0, c - kFaultReach); x <= std::min(15, c + kFaultReach); ++x)
      if (FaultAt(after, y, x) && !FaultAt(before, y, x)) return true;
  return false;
}

// Whether flipping (r, c) of a glyph from `now` to `trial` adds a fault to
// a syllable using it (others: the rest of each syllable), or closes a
// one-pixel gap there, which joins two strokes into one.
bool FlipHarmsSyllables(const std::vector<FullGlyph>& others, const FullGlyph& now,
                        const FullGlyph& trial, int r, int c) {
  for (const FullGlyph& other : others) {
    FullGlyph was = other, will = other;
    for (int y = 0; y < 16; ++y) was[y] |= now[y], will[y] |= trial[y];
    if (NewFaultNear(was, will, r, c) || (PinholeAt(was, r, c) && Inked(will, r, c))) return true;
  }
  return false;
}

int FaultCount(const FullGlyph& glyph) {
  int faults = 0;
  for (int r = 0; r < 16; ++r)
    for (int c = 0; c < 16; ++c) faults += FaultAt(glyph, r, c);
  return faults;
}

// A glyph moved whole keeps its own shape but meets the other glyphs of its
// syllables elsewhere: no syllable may end with more faults than it had.
bool MoveHarmsSyllables(const std::vector<FullGlyph>& others, const FullGlyph& now,
                        const FullGlyph& moved) {
  for (const FullGlyph& other : others) {
    FullGlyph was = other, will = other;
    for (int y = 0; y < 16; ++y) was[y] |= now[y], will[y] |= moved[y];
    if (FaultCount(will) > FaultCount(was)) return true;
  }
  return false;
}

// A syllable's match with its glyph g replaced: IoU and shape. A change
// may not alter a syllable's shape unless it makes it Unifont's.
bool Judge(const Refiner& f, int s, const FullGlyph& cell, Match& m) {
  m = MatchOf(cell, f.want[s]);
  const GlyphShape shape = ShapeOf(cell);
  m.sameShape = shape == f.wantShape[s];
  return shape == f.shape[s] || m.sameShape;
}

void Settle(Refiner& f, int s) {
  const FullGlyph cell = Others(f, s, -1);
  f.match[s] = MatchOf(cell, f.want[s]);
  f.shape[s] = ShapeOf(cell);
  f.match[s].sameShape = f.shape[s] == f.wantShape[s];
}

// Tries the glyph moved a pixel in each of the eight directions and keeps
// the best move that gains. Returns whether it moved.
bool TryShifts(Refiner& f, int g) {
  const std::vector<int>& users = f.users[g];
  std::vector<FullGlyph> others;
  for (int s : users) others.push_back(Others(f, s, g));
  double bestGain = 1e-9;
  FullGlyph best{};
  bool found = false;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      if (dy == 0 && dx == 0) continue;
      const FullGlyph moved = Shifted(f.font[g], dy, dx);
      double gain = 0;
      bool allowed = true;
      for (size_t u = 0; u < users.size() && allowed; ++u) {
        FullGlyph cell = others[u];
        for (int r = 0; r < 16; ++r) cell[r] |= moved[r];
        Match m;
        allowed = Judge(f, users[u], cell, m);
        gain += Worth(m) - Worth(f.match[users[u]]);
      }
      if (allowed && gain > bestGain && !MoveHarmsSyllables(others, f.font[g], moved))
        bestGain = gain, best = moved, found = true;
    }
  if (!found) return false;
  f.font[g] = best;
  for (int s : users) Settle(f, s);
  return true;
}

// Flips pixel (r, c) of glyph g if the shape rules allow it and the
// syllables using g gain. Returns whether it flipped it.
bool TryFlip(Refiner& f, int g, const std::vector<FullGlyph>& others, int r, int c) {
  const std::vector<int>& users = f.users[g];
  const uint16_t bit = static_cast<uint16_t>(0x8000u >> c);
  FullGlyph trial = f.font[g];
  trial[r] ^= bit;
  if (!NoLonePixelNear(trial, r, c) || NewFaultNear(f.font[g], trial, r, c)) return false;
  // A user's match after the flip: the pixel counts where the other glyphs
  // leave it open, and the shape changes only where it is no simple point.
  const int step = trial[r] & bit ? 1 : -1;
  std::vector<Match> after(users.size());
  std::vector<char> shapeMoved(users.size(), 0);
  double gain = 0;
  for (size_t u = 0; u < users.size(); ++u) {
    const int s = users[u];
    Match m = f.match[s];
    if (!(others[u][r] & bit)) {
      if (f.want[s][r] & bit)
        m.both += step;
      else
        m.either += step;
    }
    after[u] = m;
    gain += Worth(m) - Worth(f.match[s]);
  }
  if (gain <= 1e-9) {
    // Only a syllable whose shape the flip mends can still make it pay.
    bool mayMend = false;
    for (size_t u = 0; u < users.size() && !mayMend; ++u)
      mayMend = !f.match[users[u]].sameShape && !(others[u][r] & bit);
    if (!mayMend) return false;
  }
  gain = 0;
  for (size_t u = 0; u < users.size(); ++u) {
    const int s = users[u];
    if (!(others[u][r] & bit)) {
      FullGlyph cell = others[u];
      for (int y = 0; y < 16; ++y) cell[y] |= f.font[g][y];
      if (!FlipKeepsShape(cell, r, c)) {
        cell[r] ^= bit;
        const GlyphShape shape = ShapeOf(cell);
        if (shape != f.shape[s] && shape != f.wantShape[s]) return false;
        after[u].sameShape = shape == f.wantShape[s];
        shapeMoved[u] = shape != f.shape[s];
      }
    }
    gain += Worth(after[u]) - Worth(f.match[s]);
  }
  if (gain <= 1e-9 || FlipHarmsSyllables(others, f.font[g], trial, r, c)) return false;
  f.font[g] = trial;
  for (size_t u = 0; u < users.size(); ++u) {
    f.match[users[u]] = after[u];
    if (shapeMoved[u]) f.shape[users[u]] = ShapeOf(Others(f, users[u], -1));
  }
  return true;
}
// Flips single pixels of glyph g wherever that gains. Returns how many it
// flipped.
int TryFlips(Refiner& f, int g) {
  std::vector<FullGlyph> others;
  for (int s : f.users[g]) others.push_back(Others(f, s, g));
  int flipped = 0;
  for (int r = 0; r < 16; ++r)
    for (int c = 0; c < 16; ++c) flipped += TryFlip(f, g, others, r, c);
  return flipped;
}

bool InkSquareAt(const FullGlyph& glyph, int r, int c) {
  return Inked(glyph, r, c) && Inked(glyph, r, c + 1) && Inked(glyph, r + 1, c) &&
         Inked(glyph, r + 1, c + 1);
}

// Whether (r, c) lies in an inked 2 x 2 square of `cell` where `want` has
// none.
bool NewSquareAround(const FullGlyph& cell, const FullGlyph& want, int r, int c) {
  for (int y = r - 1; y <= r; ++y)
    for (int x = c - 1; x <= c; ++x)
      if (InkSquareAt(cell, y, x) && !InkSquareAt(want, y, x)) return true;
  return false;
}

// Clears the ink of glyph g that shows only as a thickened stroke: pixels
// that, in every syllable where no other glyph covers them, fill out a
// 2 x 2 square that Unifont's cell lacks, and are wanted as ink nowhere
// else. Unifont draws ㅜ and ㅠ a row lower before ㄴ than before every other
// final; one vowel glyph serves all of them, so the fit gives ㄴ the lower
// bar as well, a second row under the vowel's bar: a heavy bar over a stem
// of one pixel, ㅜ hard to tell from ㅡ. Judged on the glyph as fitted, all
// such pixels at once (clearing one must not make its neighbours look
// wanted), and only when every syllable using g keeps its shape or gains
// Unifont's.
void DropThickeningOnlyInk(Refiner& f, int g) {
  const std::vector<int>& users = f.users[g];
  std::vector<FullGlyph> others;
  for (int s : users) others.push_back(Others(f, s, g));
  FullGlyph trial = f.font[g];
  for (int r = 0; r < 16; ++r)
    for (int c = 0; c < 16; ++c) {
      if (!Inked(f.font[g], r, c)) continue;
      bool thickens = false, wanted = false;
      for (size_t u = 0; u < users.size() && !wanted; ++u) {
        if (Inked(others[u], r, c)) continue;
        FullGlyph cell = others[u];
        for (int y = 0; y < 16; ++y) cell[y] |= f.font[g][y];
        if (NewSquareAround(cell, f.want[users[u]], r, c))
          thickens = true;
        else
          wanted = Inked(f.want[users[u]], r, c);
      }
      if (thickens && !wanted) trial[r] &= static_cast<uint16_t>(~(0x8000u >> c));
    }
  if (trial == f.font[g]) return;
  for (size_t u = 0; u < users.size(); ++u) {
    FullGlyph cell = others[u];
    for (int y = 0; y < 16; ++y) cell[y] |= trial[y];
    const GlyphShape shape = ShapeOf(cell);
    if (shape != f.shape[users[u]] && shape != f.wantShape[users[u]]) return;
  }
  f.font[g] = trial;
  for (int s : users) Settle(f, s);
}

bool ServesTwoPlaces(int g) {
  constexpr int kSet7 = 7;
  return g >= kSet7 * kInitialGlyphsPerSet && g < (kSet7 + 1) * kInitialGlyphsPerSet;
}

}  // namespace

void RefineForLegibility(JamoFont& font, const std::vector<FullGlyph>& syllables, int sweeps) {
  Refiner f{syllables, font, {}, std::vector<std::vector<int>>(kJamoGlyphCount), {}, {}, {}};
  for (int s = 0; s < static_cast<int>(syllables.size()); ++s) {
    f.parts.push_back(FileGlyphsOfSyllable(s));
    for (int id : f.parts.back())
      if (id >= 0) f.users[id].push_back(s);
    f.match.emplace_back();
    f.shape.emplace_back();
    f.wantShape.push_back(ShapeOf(syllables[s]));
    Settle(f, s);
  }
  for (int g = 0; g < kJamoGlyphCount; ++g) DropThickeningOnlyInk(f, g);
  for (int sweep = 0; sweep < sweeps; ++sweep) {
    int changes = 0;
    for (int g = 0; g < kJamoGlyphCount; ++g) {
      if (f.users[g].empty()) continue;
      changes += TryShifts(f, g) ? 1 : 0;
      // Set 7's initials serve two places of Unifont's: single flips would
      // wear their strokes down towards the ink both places share.
      if (!ServesTwoPlaces(g)) changes += TryFlips(f, g);
    }
    if (changes == 0) break;
  }
}

}  // namespace assets
