// The jamo tables pinned entry by entry: one wrong entry puts a syllable's
// consonant or vowel in the wrong shape, which no drawing test notices.
#include "engine/text/jamo_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/johab.h"

namespace {

// Takes the array by reference so that N is deduced, and gives a vector, so that a table of the
// wrong length fails too. Widening to int makes a failure print numbers whatever the table's own
// type.
template <typename T, size_t N>
std::vector<int> Entries(const T (&table)[N]) {
  return std::vector<int>(table, table + N);
}

TEST(JamoTables, HoldTheirValuesEntryByEntry) {
  // The first three tables are indexed by a five-bit Johab code and give a glyph index, 0 for
  // codes that name no jamo. Initial code 2 gives 1, code 20 gives 19 and 21 gives 0.
  const std::vector<int> initialIndex = {0,  0,  1,  2,  3,  4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14,
                                         15, 16, 17, 18, 19, 0, 0, 0, 0, 0, 0, 0,  0,  0,  0,  0};
  // The vowel codes have gaps: 7 gives 5, 8 and 9 give 0, and 10 goes on with 6.
  const std::vector<int> medialIndex = {0, 0, 0,  1,  2,  3,  4,  5,  0, 0, 6,  7,  8,  9,  10, 11,
                                        0, 0, 12, 13, 14, 15, 16, 17, 0, 0, 18, 19, 20, 21, 0,  0};
  const std::vector<int> finalIndex = {0,  0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                       10, 11, 12, 13, 14, 15, 16, 0,  17, 18, 19,
                                       20, 21, 22, 23, 24, 25, 26, 27, 0,  0};
  // From here on the tables are indexed by glyph index: the vowel's for the initial and final
  // sets, the initial's for the vowel sets, where 1 and 16 stand apart from the other consonants.
  const std::vector<int> initialSetNoFinal = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 3,
                                              3, 3, 1, 2, 4, 4, 4, 2, 1, 3, 0};
  const std::vector<int> initialSetWithFinal = {0, 5, 5, 5, 5, 5, 5, 5, 5, 6, 7,
                                                7, 7, 6, 6, 7, 7, 7, 6, 6, 7, 5};
  const std::vector<int> medialSetNoFinal = {0, 0, 1, 1, 1, 1, 1, 1, 1, 1,
                                             1, 1, 1, 1, 1, 1, 0, 1, 1, 1};
  const std::vector<int> medialSetWithFinal = {0, 2, 3, 3, 3, 3, 3, 3, 3, 3,
                                               3, 3, 3, 3, 3, 3, 2, 3, 3, 3};
  const std::vector<int> finalSet = {0, 0, 2, 0, 2, 1, 2, 1, 2, 3, 0,
                                     2, 1, 3, 3, 1, 2, 1, 3, 3, 1, 1};
  EXPECT_EQ(Entries(InitialIndex), initialIndex);
  EXPECT_EQ(Entries(MedialIndex), medialIndex);
  EXPECT_EQ(Entries(FinalIndex), finalIndex);
  EXPECT_EQ(Entries(InitialSetNoFinal), initialSetNoFinal);
  EXPECT_EQ(Entries(InitialSetWithFinal), initialSetWithFinal);
  EXPECT_EQ(Entries(MedialSetNoFinal), medialSetNoFinal);
  EXPECT_EQ(Entries(MedialSetWithFinal), medialSetWithFinal);
  EXPECT_EQ(Entries(FinalSet), finalSet);
}

// The same rules read by letters, through real syllables: the initial's
// shape by the vowel (and whether a final follows), the vowel's by the
// initial (ㄱ and ㅋ apart), the final's by the vowel.
TEST(JamoTables, ShapesFollowTheVowelAndTheFinal) {
  // For 곽 the initial is 1 and the vowel 10: InitialSetWithFinal[10] is 7, MedialSetWithFinal[1]
  // is 2 and FinalSet[10] is 0. The final's set is expected even where there is no final, as in 이,
  // since it depends on the vowel alone.
  struct Case {
    char32_t syllable;
    int initialSet, medialSet, finalSet;
  } cases[] = {
      {U'가', 0, 0, 0}, {U'이', 0, 1, 1}, {U'고', 1, 0, 3}, {U'그', 1, 0, 3}, {U'구', 2, 0, 3},
      {U'뉴', 2, 1, 3}, {U'과', 3, 0, 0}, {U'의', 3, 1, 1}, {U'궈', 4, 0, 1}, {U'쉬', 4, 1, 1},
      {U'각', 5, 2, 0}, {U'긱', 5, 2, 1}, {U'곡', 6, 2, 3}, {U'눅', 6, 3, 3}, {U'곽', 7, 2, 0},
      {U'퀸', 7, 2, 1}, {U'닭', 5, 3, 0}, {U'섞', 5, 3, 1}, {U'쾌', 3, 0, 2}, {U'껴', 0, 1, 1},
  };
  for (const Case& c : cases) {
    const uint16_t code = johab::SyllableCode(c.syllable);
    const SyllableParts parts =
        SplitSyllable(static_cast<uint8_t>(code >> 8), static_cast<uint8_t>(code & 0xFF));
    // Shows the code point in decimal, 44032 for 가.
    SCOPED_TRACE(static_cast<int>(c.syllable));
    EXPECT_EQ(parts.initialSet, c.initialSet);
    EXPECT_EQ(parts.medialSet, c.medialSet);
    EXPECT_EQ(parts.finalSet, c.finalSet);
  }
}

}  // namespace
