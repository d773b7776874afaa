#include "tools/assets/fonts/jamo_refine.h"

#include <bit>
#include <cmath>

namespace assets {
namespace {

using unifont::FullGlyph;

// What a syllable is worth: its IoU plus a smooth step at 0.8 (kCloseWeight
// high, kStepWidth wide), so that syllables just below the line pull hardest
// and a change helping a few over it wins against a small loss spread thin.
constexpr double kCloseWeight = 1.0;
constexpr double kStepWidth = 0.02;

struct Match {
  int both = 0, either = 0;  // ink pixels in both cells, in either
};

bool Close(Match m) { return 5 * m.both >= 4 * m.either; }
double Iou(Match m) { return m.either == 0 ? 1.0 : static_cast<double>(m.both) / m.either; }
// The small extra for being close breaks ties on the line itself.
double Worth(Match m) {
  const double step = kCloseWeight / (1 + std::exp((0.8 - Iou(m)) / kStepWidth));
  return Iou(m) + step + (Close(m) ? 0.05 : 0.0);
}

struct Refiner {
  const std::vector<FullGlyph>& want;
  JamoFont& font;
  std::vector<std::array<int, 3>> parts;  // per syllable, its glyphs
  std::vector<std::vector<int>> users;    // per glyph, the syllables using it
  std::vector<Match> match;               // per syllable, as the font stands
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

bool Inked(const FullGlyph& glyph, int r, int c) {
  return r >= 0 && r < 16 && c >= 0 && c < 16 && (glyph[r] & (0x8000u >> c));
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

// Inked 2 x 2 squares that contain pixel (r, c): where a stroke doubles.
int SquaresAt(const FullGlyph& glyph, int r, int c) {
  int squares = 0;
  for (int y = r - 1; y <= r; ++y)
    for (int x = c - 1; x <= c; ++x)
      squares += Inked(glyph, y, x) && Inked(glyph, y + 1, x) && Inked(glyph, y, x + 1) &&
                 Inked(glyph, y + 1, x + 1);
  return squares;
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
      for (size_t u = 0; u < users.size(); ++u) {
        FullGlyph cell = others[u];
        for (int r = 0; r < 16; ++r) cell[r] |= moved[r];
        gain += Worth(MatchOf(cell, f.want[users[u]])) - Worth(f.match[users[u]]);
      }
      if (gain > bestGain) bestGain = gain, best = moved, found = true;
    }
  if (!found) return false;
  f.font[g] = best;
  for (int s : users) {
    FullGlyph cell = Others(f, s, -1);
    f.match[s] = MatchOf(cell, f.want[s]);
  }
  return true;
}

// Flips single pixels of glyph g that gain. Returns how many it flipped.
int TryFlips(Refiner& f, int g) {
  const std::vector<int>& users = f.users[g];
  std::vector<FullGlyph> others;
  for (int s : users) others.push_back(Others(f, s, g));
  int flipped = 0;
  for (int r = 0; r < 16; ++r)
    for (int c = 0; c < 16; ++c) {
      const uint16_t bit = static_cast<uint16_t>(0x8000u >> c);
      FullGlyph trial = f.font[g];
      trial[r] ^= bit;
      if (!NoLonePixelNear(trial, r, c) || SquaresAt(trial, r, c) > SquaresAt(f.font[g], r, c))
        continue;
      const bool inking = trial[r] & bit;
      double gain = 0;
      for (size_t u = 0; u < users.size(); ++u) {
        if (others[u][r] & bit) continue;
        const Match old = f.match[users[u]];
        Match now = old;
        const bool wanted = f.want[users[u]][r] & bit;
        if (wanted) now.both += inking ? 1 : -1;
        else now.either += inking ? 1 : -1;
        gain += Worth(now) - Worth(old);
      }
      if (gain <= 1e-9) continue;
      f.font[g] = trial;
      ++flipped;
      for (size_t u = 0; u < users.size(); ++u) {
        if (others[u][r] & bit) continue;
        Match& m = f.match[users[u]];
        if (f.want[users[u]][r] & bit) m.both += inking ? 1 : -1;
        else m.either += inking ? 1 : -1;
      }
    }
  return flipped;
}

}  // namespace

void RefineForLegibility(JamoFont& font, const std::vector<FullGlyph>& syllables, int sweeps) {
  Refiner f{syllables, font, {}, std::vector<std::vector<int>>(kJamoGlyphCount), {}};
  for (int s = 0; s < static_cast<int>(syllables.size()); ++s) {
    f.parts.push_back(FileGlyphsOfSyllable(s));
    for (int id : f.parts.back())
      if (id >= 0) f.users[id].push_back(s);
    f.match.push_back(MatchOf(Others(f, s, -1), syllables[s]));
  }
  for (int sweep = 0; sweep < sweeps; ++sweep) {
    int changes = 0;
    for (int g = 0; g < kJamoGlyphCount; ++g) {
      if (f.users[g].empty()) continue;
      changes += TryShifts(f, g) ? 1 : 0;
      changes += TryFlips(f, g);
    }
    if (changes == 0) break;
  }
}

}  // namespace assets
