#include "tools/assets/fonts/jamo_fit.h"

#include "engine/text/johab.h"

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
  std::vector<Use> uses;                 // one per syllable
  std::vector<FullGlyph> glyphs;         // what is being fitted
  std::vector<FullGlyph> allowed;        // pixels each glyph may ink
  std::vector<int> part;                 // 0 initial, 1 vowel, 2 final, per glyph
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
        if (k != part && fit.uses[s].glyph[k] != kNone) others |= fit.glyphs[fit.uses[s].glyph[k]][r];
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


// Before a final, the file has one initial set (7) for all compound vowels,
// but Unifont draws the initial one pixel higher and further left before
// ㅝ ㅞ ㅟ than before ㅘ ㅙ ㅚ ㅢ. Fitted as they are, those syllables pull
// strokes of their initials into the vowel glyphs. Instead they are fitted
// as Unifont would draw them with the initial where set 7 puts it.
bool InitialSitsHigher(const SyllableParts& p) { return p.final && p.medial >= 15 && p.medial <= 17; }

uint16_t ShiftedUpLeft(const FullGlyph& glyph, int r) {
  return r + 1 < 16 ? static_cast<uint16_t>(glyph[r + 1] << 1) : 0;
}

}  // namespace

std::array<int, 3> FileGlyphsOfSyllable(int s) {
  const Use use = FileUse(PartsOf(s));
  return {use.glyph[0], use.glyph[1], use.glyph[2]};
}

JamoFont FitJamoFont(const std::vector<FullGlyph>& syllables, int rounds) {
  constexpr FullGlyph kAll = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
                              0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
  Fit fit;
  fit.glyphs.assign(kJamoGlyphCount, FullGlyph{});
  fit.allowed.assign(kJamoGlyphCount, kAll);
  fit.part.resize(kJamoGlyphCount);
  for (int id = 0; id < kJamoGlyphCount; ++id) fit.part[id] = PartOfFileGlyph(id);
  std::vector<SyllableParts> parts;
  for (int s = 0; s < unifont::kSyllableCount; ++s) {
    parts.push_back(PartsOf(s));
    fit.uses.push_back(FileUse(parts.back()));
  }
  RunFit(fit, syllables, rounds);

  std::vector<FullGlyph> targets = syllables;
  for (int s = 0; s < unifont::kSyllableCount; ++s) {
    if (!InitialSitsHigher(parts[s])) continue;
    const FullGlyph& initial = fit.glyphs[fit.uses[s].glyph[0]];
    for (int r = 0; r < 16; ++r)
      targets[s][r] = static_cast<uint16_t>((syllables[s][r] & ~ShiftedUpLeft(initial, r)) |
                                            initial[r]);
  }
  fit.glyphs.assign(kJamoGlyphCount, FullGlyph{});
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
