// The compile-time Johab converter against glibc's own JOHAB table.
#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

#include "engine/text/johab.h"

namespace {

static_assert("가"_johab == std::array<char, 3>{'\x88', '\x61', '\0'});
static_assert(std::string_view(JohabText<"A 힣">) == "A \xD3\xBD");
static_assert(johab::Convert("é", 2, nullptr, 0).error == johab::Error::kUnsupportedCharacter);
// These are the first two of the three bytes of 가.
static_assert(johab::Convert("\xEA\xB0", 2, nullptr, 0).error == johab::Error::kMalformedUtf8);
// An overlong form: its bits decode to 0x41, the letter A, which UTF-8 allows only as one byte.
static_assert(johab::Convert("\xC1\x81", 2, nullptr, 0).error == johab::Error::kMalformedUtf8);
static_assert(johab::Convert("ㄱ", 3, nullptr, 0).error == johab::Error::kUnsupportedCharacter);

// Writes the three-byte form only, which is right for U+0800 to U+FFFF and so for every syllable:
// U+AC00 gives EA B0 80.
std::string Utf8(char32_t c) {
  std::string s;
  s += static_cast<char>(0xE0 | (c >> 12));
  s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  s += static_cast<char>(0x80 | (c & 0x3F));
  return s;
}

// Takes the input by value because iconv wants writable pointers and moves them. outLeft shrinks
// with each byte written, so the result's length is 8 - outLeft; a failed conversion gives "?".
std::string Iconv(iconv_t cd, std::string in) {
  char out[8] = {};
  char* inPtr = in.data();
  char* outPtr = out;
  size_t inLeft = in.size(), outLeft = sizeof out;
  if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) return "?";
  return std::string(out, sizeof out - outLeft);
}

TEST(Johab, EverySyllableAndAsciiMatchesGlibc) {
  iconv_t cd = iconv_open("JOHAB", "UTF-8");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1)) << "glibc has no JOHAB converter";
  int mismatches = 0;
  for (char32_t c = johab::kFirstSyllable; c <= johab::kLastSyllable; ++c) {
    const std::string utf8 = Utf8(c);
    char out[2] = {};
    const johab::Result result = johab::Convert(utf8.data(), utf8.size(), out, 2);
    ASSERT_EQ(result.error, johab::Error::kOk);
    ASSERT_EQ(result.length, 2u);
    // Every mismatch is counted but only the first four are reported, so that a broken table does
    // not flood the output.
    if (std::string(out, 2) != Iconv(cd, utf8) && ++mismatches < 5)
      ADD_FAILURE() << "U+" << std::hex << static_cast<uint32_t>(c);
  }
  for (int c = 0x20; c < 0x7F; ++c) {
    // glibc's JOHAB puts the won sign at 0x5C; the game keeps ASCII as it is.
    if (c == '\\') continue;
    const std::string in(1, static_cast<char>(c));
    char out = 0;
    johab::Convert(in.data(), 1, &out, 1);
    EXPECT_EQ(std::string(1, out), Iconv(cd, in));
  }
  iconv_close(cd);
  EXPECT_EQ(mismatches, 0);
}

TEST(Johab, RefusesWhatItCannotEncodeAndReportsWhere) {
  const std::string text = "ab가€";
  const johab::Result result = johab::Convert(text.data(), text.size(), nullptr, 0);
  EXPECT_EQ(result.error, johab::Error::kUnsupportedCharacter);
  // The offset counts bytes: a and b take one each and 가 three.
  EXPECT_EQ(result.badOffset, 5u);
  // Room for one syllable of two bytes, but not for the second.
  char small[3];
  EXPECT_EQ(johab::Convert("가가", 6, small, 3).error, johab::Error::kOutputFull);
}

}  // namespace
