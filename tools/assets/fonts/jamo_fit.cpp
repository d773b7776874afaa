#include "tools/assets/fonts/jamo_fit.h"

#include <bit>

#include "engine/text/johab.h"
#include "tools/assets/fonts/glyph_shape.h"

namespace assets {
namespace {

using unifont::FullGlyph;

constexpr int kNone = -1;

// The glyphs one syllable is made of (initial, vowel, final), as numbers in
// some list of glyphs; kNone where the syllable has no such jamo.
struct Use {
  int glyph[3];
};

// The parts of syllable s (from U+AC00) by the engine's own tables.
SyllableParts PartsOf(int s) {
  const uint16_t code = johab::SyllableCode(johab::kFirstSyllable + static_cast<char32_t>(s));
  return SplitSyllable(static_cast<uint8_t>(code >> 8), static_cast<uint8_t>(code & 0xFF));
}

// Glyph numbers in the font file's order.
Use FileUse(const SyllableParts& p) {
  return {{p.initial ? p.initialSet * kInitialGlyphsPerSet + p.initial : kNone,
           p.medial ? kFirstMedialGlyph + p.medialSet * kMedialGlyphsPerSet + p.medial : kNone,
           p.final ? kFirstFinalGlyph + p.finalSet * kFinalGlyphsPerSet + p.final : kNone}};
}

// Per glyph and pixel: how many syllables want the pixel inked, and how many
// want it clear, among those where the other two parts leave it open.
struct Votes {
  int ink[16][16];
  int clear[16][16];
};

struct Fit {
  std::vector<Use> uses;           // one per syllable
  std::vector<FullGlyph> glyphs;   // what is being fitted
  std::vector<FullGlyph> allowed;  // pixels each glyph may ink
  std::vector<int> part;           // 0 initial, 1 vowel, 2 final, per glyph
};

// Starts every glyph from the ink that all syllables using it have in
// common: a subset of the jamo's true shape.
void StartFromCommonInk(Fit& fit, const std::vector<FullGlyph>& syllables) {
  std::vector<bool> started(fit.glyphs.size(), false);
  for (size_t s = 0; s < fit.uses.size(); ++s) {
    for (int id : fit.uses[s].glyph) {
      if (id == kNone) continue;
      for (int r = 0; r < 16; ++r) {
        const uint16_t ink = started[id] ? fit.glyphs[id][r] & syllables[s][r] : syllables[s][r];
        fit.glyphs[id][r] = static_cast<uint16_t>(ink & fit.allowed[id][r]);
      }
      started[id] = true;
    }
  }
}

// Sets each glyph of one part to the pixel-wise majority of what its
// syllables need there, the other parts held fixed. Never adds error.
void Revote(Fit& fit, int part, const std::vector<FullGlyph>& syllables,
            std::vector<Votes>& votes) {
  for (auto& v : votes) v = Votes{};
  for (size_t s = 0; s < fit.uses.size(); ++s) {
    const int own = fit.uses[s].glyph[part];
    if (own == kNone) continue;
    Votes& v = votes[own];
    for (int r = 0; r < 16; ++r) {
      uint16_t others = 0;
      for (int k = 0; k < 3; ++k)
        if (k != part && fit.uses[s].glyph[k] != kNone)
          others |= fit.glyphs[fit.uses[s].glyph[k]][r];
      const uint16_t want = syllables[s][r];
      for (int c = 0; c < 16; ++c) {
        const uint16_t bit = static_cast<uint16_t>(0x8000u >> c);
        if (others & bit) continue;
        if (want & bit)
          ++v.ink[r][c];
        else
          ++v.clear[r][c];
      }
    }
  }
  for (size_t id = 0; id < fit.glyphs.size(); ++id) {
    if (fit.part[id] != part) continue;
    for (int r = 0; r < 16; ++r) {
      uint16_t row = 0;
      for (int c = 0; c < 16; ++c)
        if (votes[id].ink[r][c] > votes[id].clear[r][c]) row |= static_cast<uint16_t>(0x8000u >> c);
      // A glyph no syllable uses (index 0) gets no votes and stays empty.
      fit.glyphs[id][r] = static_cast<uint16_t>(row & fit.allowed[id][r]);
    }
  }
}

void RunFit(Fit& fit, const std::vector<FullGlyph>& syllables, int rounds) {
  StartFromCommonInk(fit, syllables);
  std::vector<Votes> votes(fit.glyphs.size());
  for (int round = 0; round < rounds; ++round)
    // Vowels first: ink that a vowel set shares with its consonants (set 0
    // serves only ㄱ and ㅋ) then goes to the consonant, where it belongs.
    for (int part : {1, 0, 2}) Revote(fit, part, syllables, votes);
}

int PartOfFileGlyph(int id) { return id < kFirstMedialGlyph ? 0 : id < kFirstFinalGlyph ? 1 : 2; }

// Before a final, set 7 serves the initial of every compound vowel, but
// Unifont draws that initial at two places: high before ㅝ ㅞ ㅟ, one or two
// rows lower before ㅘ ㅙ ㅚ ㅢ. Fitted as one glyph, the two places blend
// into a consonant in pieces. So the fit first runs with set 7 split in two
// (the lower place as extra glyphs after the file's), which gives each
// consonant whole at both places, then draws set 7 as one of them and fits
// the vowels of the other group against it.
constexpr int kFirstLowerSet7Glyph = kJamoGlyphCount;
constexpr int kSplitGlyphCount = kJamoGlyphCount + kInitialGlyphsPerSet;
constexpr int kSet7 = 7;

bool InitialSitsLower(const SyllableParts& p) {
  return p.final && p.initialSet == kSet7 && !(p.medial >= 15 && p.medial <= 17);
}

Use SplitUse(const SyllableParts& p) {
  Use use = FileUse(p);
  if (InitialSitsLower(p)) use.glyph[0] = kFirstLowerSet7Glyph + p.initial;
  return use;
}

constexpr FullGlyph kAll = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
                            0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};

Fit NewFit(int glyphCount, const std::vector<Use>& uses) {
  Fit fit;
  fit.uses = uses;
  fit.glyphs.assign(glyphCount, FullGlyph{});
  fit.allowed.assign(glyphCount, kAll);
  fit.part.resize(glyphCount);
  for (int id = 0; id < glyphCount; ++id)
    fit.part[id] = id < kJamoGlyphCount ? PartOfFileGlyph(id) : 0;
  return fit;
}

bool TouchesInk(const FullGlyph& glyph, int r, int c) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (Inked(glyph, r + dy, c + dx)) return true;
  return false;
}

// Unifont's syllable with its initial (`was`, as the split fit drew it
// there) replaced by set 7's (`now`). Where Unifont's initial met the vowel
// (the stem of ㅗ stands on it) the stem is carried up to meet the new one,
// so that the syllable keeps its strokes joined.
FullGlyph WithInitial(const FullGlyph& syllable, const FullGlyph& was, const FullGlyph& now) {
  FullGlyph rest{}, target{};
  for (int r = 0; r < 16; ++r) rest[r] = static_cast<uint16_t>(syllable[r] & ~was[r]);
  for (int r = 0; r < 16; ++r) target[r] = static_cast<uint16_t>(rest[r] | now[r]);
  constexpr int kLongestBridge = 3;
  for (int r = 1; r < 16; ++r)
    for (int c = 0; c < 16; ++c) {
      // A top end of the rest that stood on the old initial.
      const bool stoodOnIt =
          Inked(was, r - 1, c - 1) || Inked(was, r - 1, c) || Inked(was, r - 1, c + 1);
      if (!Inked(rest, r, c) || Inked(rest, r - 1, c) || !stoodOnIt) continue;
      if (TouchesInk(now, r, c)) continue;
      for (int y = r - 1; y >= 0 && y >= r - kLongestBridge; --y) {
        if (Inked(now, y, c)) break;
        target[y] = static_cast<uint16_t>(target[y] | (0x8000u >> c));
        if (TouchesInk(now, y, c)) break;
      }
    }
  return target;
}

int InkCount(const FullGlyph& glyph) {
  int count = 0;
  for (uint16_t row : glyph) count += std::popcount(static_cast<unsigned>(row));
  return count;
}

// What a set-7 initial is worth over its syllables: how many keep
// Unifont's shape when it stands in for Unifont's initial, far ahead of
// how much ink they share with Unifont's.
double Set7Worth(const FullGlyph& initial, int consonant, const std::vector<FullGlyph>& syllables,
                 const std::vector<SyllableParts>& parts, const std::vector<GlyphShape>& shapes,
                 const Fit& split, const std::vector<Use>& splitUses) {
  constexpr double kShapeWeight = 0.5;
  double worth = 0;
  for (int s = 0; s < unifont::kSyllableCount; ++s) {
    if (!parts[s].final || parts[s].initialSet != kSet7 || parts[s].initial != consonant) continue;
    const FullGlyph target =
        WithInitial(syllables[s], split.glyphs[splitUses[s].glyph[0]], initial);
    int both = 0, either = 0;
    for (int r = 0; r < 16; ++r) {
      both += std::popcount(static_cast<unsigned>(target[r] & syllables[s][r]));
      either += std::popcount(static_cast<unsigned>(target[r] | syllables[s][r]));
    }
    worth += static_cast<double>(both) / either + (ShapeOf(target) == shapes[s] ? kShapeWeight : 0);
  }
  return worth;
}

// Set 7's glyph of one consonant: whole, at one place. Either its shape at
// the higher place as Unifont draws it, or its shape at the lower place
// raised (some consonants, drawn taller there, only fit whole that way),
// whichever its syllables are worth most with.
FullGlyph ChooseSet7Initial(int consonant, const std::vector<FullGlyph>& syllables,
                            const std::vector<SyllableParts>& parts,
                            const std::vector<GlyphShape>& shapes, const Fit& split,
                            const std::vector<Use>& splitUses) {
  const FullGlyph higher = split.glyphs[kSet7 * kInitialGlyphsPerSet + consonant];
  const FullGlyph lower = split.glyphs[kFirstLowerSet7Glyph + consonant];
  FullGlyph best = higher;
  double bestWorth = Set7Worth(higher, consonant, syllables, parts, shapes, split, splitUses);
  for (int dy = 0; dy >= -3; --dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const FullGlyph raised = Shifted(lower, dy, dx);
      if (InkCount(raised) != InkCount(lower)) continue;  // pushed off the cell
      const double worth = Set7Worth(raised, consonant, syllables, parts, shapes, split, splitUses);
      if (worth > bestWorth + 1e-9) best = raised, bestWorth = worth;
    }
  return best;
}

}  // namespace

std::array<int, 3> FileGlyphsOfSyllable(int s) {
  const Use use = FileUse(PartsOf(s));
  return {use.glyph[0], use.glyph[1], use.glyph[2]};
}

JamoFont FitJamoFont(const std::vector<FullGlyph>& syllables, int rounds) {
  std::vector<SyllableParts> parts;
  std::vector<Use> splitUses, fileUses;
  for (int s = 0; s < unifont::kSyllableCount; ++s) {
    parts.push_back(PartsOf(s));
    splitUses.push_back(SplitUse(parts.back()));
    fileUses.push_back(FileUse(parts.back()));
  }
  Fit split = NewFit(kSplitGlyphCount, splitUses);
  // Both places of set 7 hold the consonant alone: above the vowel's bar
  // and left of its upright strokes, so that a bar common to the few vowels
  // of one place stays the vowel's.
  constexpr uint16_t kLeftOfUprights = 0xFFC0;  // columns 0 to 9
  for (int i = 1; i < kInitialGlyphsPerSet; ++i)
    for (int r = 0; r < 16; ++r) {
      split.allowed[kSet7 * kInitialGlyphsPerSet + i][r] = r <= 5 ? kLeftOfUprights : 0;
      split.allowed[kFirstLowerSet7Glyph + i][r] = r <= 6 ? kLeftOfUprights : 0;
    }
  RunFit(split, syllables, rounds);

  // Set 7 keeps each consonant whole at one place; the syllables are then
  // fitted as Unifont would draw them with that initial.
  std::vector<GlyphShape> shapes;
  for (const FullGlyph& syllable : syllables) shapes.push_back(ShapeOf(syllable));
  std::array<FullGlyph, kInitialGlyphsPerSet> set7{};
  for (int i = 1; i < kInitialGlyphsPerSet; ++i)
    set7[i] = ChooseSet7Initial(i, syllables, parts, shapes, split, splitUses);
  std::vector<FullGlyph> targets = syllables;
  for (int s = 0; s < unifont::kSyllableCount; ++s) {
    if (!parts[s].final || parts[s].initialSet != kSet7) continue;
    targets[s] =
        WithInitial(syllables[s], split.glyphs[splitUses[s].glyph[0]], set7[parts[s].initial]);
  }
  Fit fit = NewFit(kJamoGlyphCount, fileUses);
  for (int i = 1; i < kInitialGlyphsPerSet; ++i)
    fit.allowed[kSet7 * kInitialGlyphsPerSet + i] = set7[i];
  RunFit(fit, targets, rounds);

  JamoFont font{};
  for (int id = 0; id < kJamoGlyphCount; ++id) font[id] = fit.glyphs[id];
  return font;
}

std::vector<uint8_t> ComposedFontBytes(const JamoFont& font) {
  std::vector<uint8_t> bytes;
  bytes.reserve(kJamoGlyphCount * kFullWidthGlyphBytes);
  for (const FullGlyph& glyph : font) {
    for (uint16_t row : glyph) {
      bytes.push_back(static_cast<uint8_t>(row >> 8));
      bytes.push_back(static_cast<uint8_t>(row & 0xFF));
    }
  }
  return bytes;
}

std::vector<uint8_t> HalfWidthFontBytes(const unifont::Glyphs& glyphs) {
  std::vector<uint8_t> bytes(256 * kHalfWidthGlyphBytes, 0);
  for (int c = 0; c < 256; ++c) {
    // Only printable characters: control codes (a line feed too) draw blank.
    const bool printable = (c >= 0x20 && c < 0x7F) || c >= 0xA0;
    if (!printable || !glyphs.hasHalf[c]) continue;
    for (int r = 0; r < 16; ++r) bytes[c * kHalfWidthGlyphBytes + r] = glyphs.half[c][r];
  }
  return bytes;
}

}  // namespace assets
