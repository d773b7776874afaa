// The prologue's text tables of both programs.
#include "game/content/prologue_text.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstring>
#include <string>

namespace {

// The line as UTF-8, through the system's Johab converter; empty with ok
// false when the bytes are not Johab.
std::string ToUtf8(const char* johab, bool& ok) {
  // iconv_open takes the target encoding first and the source second.
  iconv_t cd = iconv_open("UTF-8", "JOHAB");
  EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
  // Three output bytes for each input byte is enough: ASCII stays one byte, and a two-byte Johab
  // syllable becomes three bytes of UTF-8.
  std::string in(johab), out(in.size() * 3 + 1, '\0');
  char* src = in.data();
  char* dst = out.data();
  size_t srcLeft = in.size(), dstLeft = out.size();
  // iconv returns (size_t)-1 on an invalid or incomplete sequence. It also moves src and dst along
  // and counts both sizes down, so srcLeft is 0 once the whole line was read.
  ok = iconv(cd, &src, &srcLeft, &dst, &dstLeft) != static_cast<size_t>(-1) && srcLeft == 0;
  iconv_close(cd);
  out.resize(out.size() - dstLeft);
  return out;
}

TEST(PrologueTextTest, ClassicTableHasCreditsThenFourPagesOfTwelveLines) {
  // Nine credits and 4 x 12 story lines make 57. The check is an ASSERT because the loops below
  // index up to entry 56.
  ASSERT_EQ(PrologueLines.size(), 57u);
  for (size_t i = 0; i < 9; ++i) {
    EXPECT_GT(std::strlen(PrologueLines[i]), 0u) << i;
    EXPECT_LE(std::strlen(PrologueLines[i]), 59u) << i;
  }
  for (size_t i = 9; i < 57; ++i) {
    const size_t length = std::strlen(PrologueLines[i]);
    // Counted from entry 9, entry 44 is number 35, the last line of the third page, and 54 to 56
    // are the last three lines of the fourth.
    if (i == 44 || i >= 54) {
      EXPECT_EQ(length, 0u) << "entry " << i << " is an empty line";
    } else if (i == 53) {
      EXPECT_GT(length, 0u);
      EXPECT_LT(length, 49u) << "the story's last line is shorter";
    } else {
      EXPECT_EQ(length, 49u) << "entry " << i;
    }
  }
}

TEST(PrologueTextTest, StreamTableHasOneEmptyEntryBeforeTheStory) {
  ASSERT_EQ(StreamPrologueLines.size(), 58u);
  for (size_t i = 0; i < 9; ++i) EXPECT_STREQ(StreamPrologueLines[i], PrologueLines[i]);
  EXPECT_STREQ(StreamPrologueLines[9], "");
  for (size_t i = 9; i < 57; ++i) EXPECT_STREQ(StreamPrologueLines[i + 1], PrologueLines[i]);
}

TEST(PrologueTextTest, EveryLineIsJohabThatTheSystemReadsBack) {
  bool sawHangul = false;
  for (const char* line : PrologueLines) {
    bool ok = false;
    const std::string utf8 = ToUtf8(line, ok);
    EXPECT_TRUE(ok) << line;
    // A Hangul syllable grows from two bytes to three while ASCII keeps its length, so a longer
    // result shows that Hangul was converted.
    sawHangul = sawHangul || utf8.size() > std::strlen(line);
    // A story line ends in its padding, never in half a syllable.
    const size_t length = std::strlen(line);
    for (size_t i = 0; i < length; ++i) {
      if (static_cast<uint8_t>(line[i]) >= 0x80) ++i;
      EXPECT_LE(i, length) << "a syllable cut in half";
    }
  }
  EXPECT_TRUE(sawHangul);
  bool ok = false;
  EXPECT_EQ(ToUtf8(PrologueLines[53], ok), "타르볼라의 가장 긴 밤이 시작된다.");
}

}  // namespace
