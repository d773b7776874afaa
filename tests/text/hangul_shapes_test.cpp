// Syllables composed from the generated font keep their strokes whole: each
// has the strokes and counters of Unifont's cell for it, save the few merges
// that shared glyphs force, and the counting itself holds on hand-drawn
// cells.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "engine/text/compose.h"
#include "engine/text/fonts.h"
#include "engine/text/johab.h"
#include "tests/text/font_reset_fixture.h"
#include "tools/assets/fonts/glyph_shape.h"
#include "tools/assets/fonts/unifont_reader.h"
#include "tools/fontcheck/common_syllables.h"

namespace {

using assets::GlyphShape;
using assets::ShapeOf;
using unifont::FullGlyph;

// A cell drawn as text, '#' for ink, rows from the top; missing rows are clear.
FullGlyph Drawn(std::initializer_list<const char*> rows) {
  FullGlyph glyph{};
  int r = 0;
  for (const char* row : rows) {
    for (int c = 0; row[c] && c < 16; ++c)
      if (row[c] == '#') glyph[r] |= static_cast<uint16_t>(0x8000u >> c);
    ++r;
  }
  return glyph;
}

TEST(GlyphShapeTest, CountsStrokesAndCountersOfHandDrawnCells) {
  struct Case {
    const char* what;
    FullGlyph cell;
    GlyphShape shape;
  };
  const Case cases[] = {
      {"empty", Drawn({}), {0, 0}},
      {"a ring (ㅇ)", Drawn({"", "...#####", "..#.....#", "..#.....#", "...#####"}), {1, 1}},
      {"a ring open at one pixel",
       Drawn({"", "...##.##", "..#.....#", "..#.....#", "...#####"}),
       {1, 0}},
      {"strokes joined only at a corner are one",
       Drawn({"", "..#", "...#", "....#", "....#####"}),
       {1, 0}},
      {"a diagonal wall closes a counter", Drawn({"", "...#", "..#.#", "...#"}), {1, 1}},
      {"two bars a row apart (ㅡ over ㅡ)", Drawn({"", "..######", "", "..######"}), {2, 0}},
      {"background reaching the edge is no counter",
       Drawn({"################", "#..............#", "#..............."}),
       {1, 0}},
      {"ㅁ and ㅇ side by side",
       Drawn({"", ".#####..####", ".#...#.#....#", ".#####..####"}),
       {2, 2}},
  };
  for (const Case& c : cases) EXPECT_EQ(ShapeOf(c.cell), c.shape) << c.what;
}

TEST(GlyphShapeTest, AFlipJudgedSafeNeverChangesTheShape) {
  std::mt19937 random(8);
  int judgedSafe = 0;
  for (int trial = 0; trial < 4000; ++trial) {
    FullGlyph cell{};
    for (uint16_t& row : cell) row = static_cast<uint16_t>(random() & random());
    const int r = static_cast<int>(random() % 16), c = static_cast<int>(random() % 16);
    if (!assets::FlipKeepsShape(cell, r, c)) continue;
    ++judgedSafe;
    FullGlyph flipped = cell;
    flipped[r] ^= static_cast<uint16_t>(0x8000u >> c);
    ASSERT_EQ(ShapeOf(flipped), ShapeOf(cell)) << "trial " << trial;
  }
  EXPECT_GT(judgedSafe, 100);  // the check is not vacuous
}

class HangulShapesTest : public testing_support::FontResetTest {
 protected:
  void SetUp() override {
    FontResetTest::SetUp();
    const std::string dir = std::string(TARVOLA_DATA_DIR) + "/fonts/";
    if (!std::filesystem::exists(dir + "fnt0000.fnt")) GTEST_SKIP() << "content not built";
    std::string error;
    if (!unifont::Read(unifont::DefaultPath(), reference, error)) GTEST_SKIP() << error;
    LoadFonts(window, dir + "fnt0000.fnt", dir + "fnt0001.fnt");
    ASSERT_TRUE(Boxes().empty());
  }

  static FullGlyph Composed(char32_t syllable) {
    const uint16_t code = johab::SyllableCode(syllable);
    uint8_t cell[32];
    ComposeSyllable(static_cast<uint8_t>(code >> 8), static_cast<uint8_t>(code & 0xFF), cell);
    FullGlyph rows{};
    for (int r = 0; r < 16; ++r)
      rows[r] = static_cast<uint16_t>(cell[2 * r] << 8 | cell[2 * r + 1]);
    return rows;
  }

  unifont::Glyphs reference;
};

// Columns [first, last) of the longest run of ink in row r of a cell.
struct InkRun {
  int first = 0, last = 0;
  int Length() const { return last - first; }
};

InkRun LongestRun(const FullGlyph& cell, int r) {
  InkRun best;
  for (int c = 0; c < 16;) {
    if (!assets::Inked(cell, r, c)) {
      ++c;
      continue;
    }
    const int first = c;
    while (c < 16 && assets::Inked(cell, r, c)) ++c;
    if (c - first > best.Length()) best = {first, c};
  }
  return best;
}

std::string Utf8(char32_t syllable) {
  return {static_cast<char>(0xE0 | syllable >> 12),
          static_cast<char>(0x80 | (syllable >> 6 & 0x3F)),
          static_cast<char>(0x80 | (syllable & 0x3F))};
}

TEST_F(HangulShapesTest, CompoundVowelsBeforeAFinalKeepUnifontsStrokesAndCounters) {
  // Common syllables with ㅘ ㅙ ㅚ ㅝ ㅞ ㅟ ㅢ and a final, whose initial one
  // glyph set draws for two places of Unifont's, and a few neighbours.
  const char32_t syllables[] = U"원윈뭔된환놘뛴궈쥔왼완괜웹쵠촨뙨봤줬됐횡괄월왕귈뒨쉰의읜";
  for (char32_t syllable : syllables) {
    if (!syllable) continue;
    const FullGlyph& unifontCell = reference.syllables[syllable - johab::kFirstSyllable];
    const GlyphShape ours = ShapeOf(Composed(syllable)), wanted = ShapeOf(unifontCell);
    EXPECT_EQ(ours, wanted) << "U+" << std::hex << static_cast<uint32_t>(syllable) << std::dec
                            << ": ours " << ours.components << " strokes, " << ours.holes
                            << " counters; Unifont's " << wanted.components << ", " << wanted.holes;
  }
}

TEST_F(HangulShapesTest, UAndYuOverAFinalNieAreOneBarWithStemsBelowIt) {
  // Before ㄴ the vowel's bar is one pixel thick and its stem (ㅜ) or legs
  // (ㅠ) hang two pixels or more under it, so that 눈 is not a heavy 는.
  struct Vowel {
    const char* name;
    int unicodeIndex, stems;
  };
  constexpr Vowel kVowels[] = {{"ㅜ", 13, 1}, {"ㅠ", 17, 2}};
  constexpr int kFinalNieIndex = 4;
  for (int initial = 0; initial < 19; ++initial)
    for (const Vowel& vowel : kVowels) {
      const char32_t syllable =
          johab::kFirstSyllable +
          static_cast<char32_t>(initial * 588 + vowel.unicodeIndex * 28 + kFinalNieIndex);
      const FullGlyph cell = Composed(syllable);
      int bar = 4;  // the widest row between the initial and the final
      for (int r = 5; r <= 10; ++r)
        if (LongestRun(cell, r).Length() > LongestRun(cell, bar).Length()) bar = r;
      const InkRun span = LongestRun(cell, bar);
      std::vector<int> stems;
      for (int c = span.first; c < span.last; ++c)
        if (assets::Inked(cell, bar + 1, c)) stems.push_back(c);
      if (stems.size() != static_cast<size_t>(vowel.stems)) {
        ADD_FAILURE() << Utf8(syllable) << ": " << stems.size() << " pixels under the bar in row "
                      << bar << ", not the " << vowel.stems << " of " << vowel.name << "'s stems";
        continue;
      }
      for (int c : stems)
        EXPECT_TRUE(assets::Inked(cell, bar + 2, c)) << Utf8(syllable) << ": a stem one pixel long";
    }
}

TEST_F(HangulShapesTest, CommonSyllablesKeepUnifontsStrokesSaveTheMergesSharedGlyphsForce) {
  // Before ㄴ Unifont draws ㅜ ㅠ ㅝ ㅞ ㅟ a row lower than before any other
  // final, which parts strokes that touch before the others. One initial
  // glyph and one vowel glyph serve every final, so these keep the touch
  // their siblings (궉 궐 귁 쑥 쿡 퀵 웩 ...) have in Unifont.
  const std::u32string kForcedMerges = U"권귄꿴뀐쉔쑨쒼웬췐쿤퀀퀸큔휀";
  std::vector<bool> common;
  std::string error;
  ASSERT_TRUE(fontcheck::CommonSyllables(common, error)) << error;
  std::string merged;
  for (int s = 0; s < unifont::kSyllableCount; ++s) {
    const char32_t syllable = johab::kFirstSyllable + static_cast<char32_t>(s);
    if (!common[s] || kForcedMerges.find(syllable) != std::u32string::npos) continue;
    if (ShapeOf(Composed(syllable)) != ShapeOf(reference.syllables[s])) merged += Utf8(syllable);
  }
  EXPECT_EQ(merged, "") << "common syllables whose strokes or counters are not Unifont's";
}

TEST_F(HangulShapesTest, EveryInitialBeforeACompoundVowelAndAFinalIsOneWholeConsonant) {
  // The strokes and counters of each consonant as Unifont draws it at one
  // place, in Johab order: ㄲ and ㄸ are two letters side by side, while the
  // halves of ㅃ ㅆ ㅉ meet. A consonant blended from two places falls
  // apart into more strokes or loses its counter.
  constexpr GlyphShape kWhole[kInitialGlyphsPerSet] = {
      {0, 0}, {1, 0}, {2, 0}, {1, 0}, {1, 0}, {2, 0}, {1, 0}, {1, 1}, {1, 1}, {1, 2},
      {1, 0}, {1, 0}, {1, 1}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 1}, {1, 1}};
  constexpr int kSetBeforeCompoundVowelAndFinal = 7;
  for (int consonant = 1; consonant < kInitialGlyphsPerSet; ++consonant) {
    FullGlyph glyph{};
    const uint8_t* bytes =
        fonts.InitialGlyphs + InitialGlyphOffset(kSetBeforeCompoundVowelAndFinal, consonant);
    for (int r = 0; r < 16; ++r)
      glyph[r] = static_cast<uint16_t>(bytes[2 * r] << 8 | bytes[2 * r + 1]);
    const GlyphShape shape = ShapeOf(glyph);
    EXPECT_EQ(shape, kWhole[consonant]) << "consonant " << consonant << ": " << shape.components
                                        << " strokes, " << shape.holes << " counters";
  }
}

}  // namespace
