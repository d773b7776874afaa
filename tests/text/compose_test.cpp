// Splitting Johab codes and composing syllables from the jamo glyph sets.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/text/compose.h"
#include "engine/text/fonts.h"
#include "engine/text/johab.h"

namespace {

// Each glyph gets its own recognisable bytes: row 0 holds (part, set),
// row 1 the index, so a composed cell shows which glyphs were OR-ed.
void FillDistinctGlyphs() {
  ResetFonts();
  auto mark = [](uint8_t* glyph, int part, int set, int index) {
    glyph[0] = static_cast<uint8_t>(1 << part);
    glyph[1] = static_cast<uint8_t>(set + 1);
    glyph[2 + 2 * part] = static_cast<uint8_t>(index);
  };
  for (int s = 0; s < kInitialSets; ++s)
    for (int i = 0; i < kInitialGlyphsPerSet; ++i)
      mark(fonts.InitialGlyphs + InitialGlyphOffset(s, i), 0, s, i);
  for (int s = 0; s < kMedialSets; ++s)
    for (int i = 0; i < kMedialGlyphsPerSet; ++i)
      mark(fonts.MedialGlyphs + MedialGlyphOffset(s, i), 1, s, i);
  for (int s = 0; s < kFinalSets; ++s)
    for (int i = 0; i < kFinalGlyphsPerSet; ++i)
      mark(fonts.FinalGlyphs + FinalGlyphOffset(s, i), 2, s, i);
}

struct SplitCase {
  const char* what;
  uint8_t lead, trail;
  SyllableParts expected;  // indices, then sets
};

TEST(SplitSyllable, MapsCodesToGlyphsAndSets) {
  const SplitCase cases[] = {
      {"ga: initial 1, vowel 1, no final, sets 0 and 0", 0x88, 0x61, {1, 1, 0, 0, 0, 0}},
      {"gak: with a final, sets 5 and 2", 0x88, 0x62, {1, 1, 1, 5, 2, 0}},
      {"nui: vowel 20 (ui) after n, sets 3 and 1", 0x93, 0x81,
       {3, 20, 0, 3, 1, 1}},
      {"all fill codes: nothing at all", 0x84, 0x41, {0, 0, 0, 0, 0, 0}},
      {"the last syllable hih", 0xD3, 0xBD, {19, 21, 27, 5, 3, 1}},
  };
  for (const auto& c : cases) {
    const SyllableParts p = SplitSyllable(c.lead, c.trail);
    EXPECT_EQ(p.initial, c.expected.initial) << c.what;
    EXPECT_EQ(p.medial, c.expected.medial) << c.what;
    EXPECT_EQ(p.final, c.expected.final) << c.what;
    if (p.initial) {
      EXPECT_EQ(p.initialSet, c.expected.initialSet) << c.what;
    }
    if (p.medial) {
      EXPECT_EQ(p.medialSet, c.expected.medialSet) << c.what;
    }
  }
}

TEST(SplitSyllable, CodesThatNameNoJamoMapToNone) {
  for (int medialCode : {0, 1, 2, 8, 9, 16, 17, 24, 25, 30, 31})
    EXPECT_EQ(MedialIndex[medialCode], 0) << medialCode;
  for (int finalCode : {0, 1, 18, 30, 31}) EXPECT_EQ(FinalIndex[finalCode], 0) << finalCode;
  for (int initialCode : {0, 1, 21, 31}) EXPECT_EQ(InitialIndex[initialCode], 0) << initialCode;
}

TEST(SplitSyllable, SyllablesWithAFinalNeverUseTheNoFinalSets) {
  for (char32_t c = johab::kFirstSyllable; c <= johab::kLastSyllable; ++c) {
    const uint16_t code = johab::SyllableCode(c);
    const SyllableParts p = SplitSyllable(code >> 8, code & 0xFF);
    ASSERT_NE(p.initial, 0);
    ASSERT_NE(p.medial, 0);
    if (p.final) {
      ASSERT_GE(p.initialSet, 5);
      ASSERT_GE(p.medialSet, 2);
    } else {
      ASSERT_LE(p.initialSet, 4);
      ASSERT_LE(p.medialSet, 1);
    }
  }
}

TEST(ComposeSyllable, OrsTheGlyphsOfTheChosenSets) {
  FillDistinctGlyphs();
  uint8_t cell[32];
  std::memset(cell, 0xAA, sizeof cell);
  ComposeSyllable(0x88, 0x61, cell);  // ga: the g of set 0 OR the a of set 0
  EXPECT_EQ(cell[0], 0b011);
  EXPECT_EQ(cell[1], 1);           // both from set 0
  EXPECT_EQ(cell[2], 1);           // initial index 1
  EXPECT_EQ(cell[4], 1);           // vowel index 1
  EXPECT_EQ(cell[6], 0);           // no final
  EXPECT_EQ(cell[31], 0);          // the rest is cleared

  ComposeSyllable(0xD3, 0xBD, cell);  // hih: initial set 5, vowel set 3, final set 1
  EXPECT_EQ(cell[0], 0b111);
  EXPECT_EQ(cell[1], (5 + 1) | (3 + 1) | (1 + 1));
  EXPECT_EQ(cell[2], 19);
  EXPECT_EQ(cell[4], 21);
  EXPECT_EQ(cell[6], 27);
}

TEST(ComposeSyllable, FillCodesAndUnmappedCodesDrawNothing) {
  FillDistinctGlyphs();
  const uint8_t empty[32] = {};
  uint8_t cell[32];
  const std::pair<uint8_t, uint8_t> blanks[] = {
      {0x84, 0x41},  // initial fill, vowel fill, no final
      {0x80, 0x00},  // codes 0 everywhere
      {0xFC, 0x1F},  // initial code 31, medial code 0, final code 31
      {0x85, 0x12},  // medial code 1*8+0 = 8, final code 18
  };
  for (auto [lead, trail] : blanks) {
    ComposeSyllable(lead, trail, cell);
    EXPECT_EQ(std::memcmp(cell, empty, 32), 0) << std::hex << int(lead) << " " << int(trail);
  }
}

}  // namespace
