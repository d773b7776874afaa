// The trace's strings: JSON as it is read back by any JSON reader, UTF-8
// text (a home folder in Hangul) as it is.
#include <gtest/gtest.h>

#include "engine/platform/trace.h"

namespace {

TEST(TraceText, Utf8PassesAsItIsAndOnlyWhatJsonRequiresIsEscaped) {
  struct Case {
    const char* text;
    const char* json;
  } cases[] = {
      {"/home/영희/사진/a.png", "/home/영희/사진/a.png"},
      {"\xF0\x9F\x8E\xAE \xC3\xA9", "\xF0\x9F\x8E\xAE \xC3\xA9"},
      {"say \"hi\"\\", "say \\\"hi\\\"\\\\"},
      {"a\nb\tc\x01\x1F\x7F", "a\\nb\\tc\\u0001\\u001f\x7F"},
      // Bytes that are no well-formed UTF-8: one U+FFFD each.
      {"\x80", "\xEF\xBF\xBD"},
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                                  // overlong '/'
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},                  // a surrogate
      {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // > U+10FFFF
      {"\xE2\x82 x", "\xEF\xBF\xBD\xEF\xBF\xBD x"},                              // cut short
      {"\xB1\xE2", "\xEF\xBF\xBD\xEF\xBF\xBD"},                                  // Johab bytes
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::JsonEscape(c.text), c.json) << c.text;
  }
}

}  // namespace
