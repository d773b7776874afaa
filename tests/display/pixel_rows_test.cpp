// MaskPixels against the pixel-at-a-time loops of the bands and the light,
// on every short run at every alignment, with the pixels around left alone.
#include "engine/display/pixel_rows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

struct Case {
  const char* use;
  uint16_t keep, set;
};

TEST(MaskPixelsTest, WritesWhatThePixelLoopWrites) {
  const Case cases[] = {{"talk box band", 0x00FF, 0x1100},
                        {"title band", 0x00FF, 0x0100},
                        {"closing light", 0xFFFF, 0xFF00}};
  for (const Case& c : cases) {
    for (int count = 0; count <= 40; ++count) {
      for (int offset = 0; offset < 9; ++offset) {
        std::vector<uint16_t> expected(64);
        for (size_t i = 0; i < expected.size(); ++i)
          expected[i] = static_cast<uint16_t>(i * 0x9E37 + 5);
        std::vector<uint16_t> actual = expected;
        for (int x = offset; x < offset + count; ++x)
          expected[x] = static_cast<uint16_t>((expected[x] & c.keep) | c.set);
        MaskPixels(actual.data() + offset, count, c.keep, c.set);
        ASSERT_EQ(actual, expected) << c.use << " count " << count << " offset " << offset;
      }
    }
  }
}

// The talk box's band stored its fixed high byte one byte at a time.
TEST(MaskPixelsTest, TheTalkBoxMaskIsTheHighByteStore) {
  std::vector<uint16_t> expected(530), actual(530);
  for (size_t i = 0; i < expected.size(); ++i)
    expected[i] = actual[i] = static_cast<uint16_t>(i * 7919);
  uint8_t* bytes = reinterpret_cast<uint8_t*>(expected.data());
  for (int x = 5; x <= 514; ++x) bytes[2 * x + 1] = 0x11;
  MaskPixels(actual.data() + 5, 510, 0x00FF, 0x1100);
  EXPECT_EQ(actual, expected);
}

}  // namespace
