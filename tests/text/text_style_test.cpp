// The styles as bit operations on one cell.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/text/text_style.h"

namespace {

// Both lists are sparse: a byte index that is not named stands for a zero byte, before the call in
// ink and after it in expected.
struct StyleCase {
  const char* what;
  int32_t style;
  int byteCount;
  std::vector<std::pair<int, uint8_t>> ink;       // byte, bits of the glyph
  std::vector<std::pair<int, uint8_t>> expected;  // non-zero bytes afterwards
};

// A 16-byte cell has one byte per row and a 32-byte cell has two, so byte 10 of the larger cell is
// the left half of row 5. Bit 0x80 is the leftmost pixel. Outlining 0x10 gives 0x20 | 0x08 = 0x28
// in its own row and 0x10 in the rows above and below.
TEST(ApplyTextStyle, TableOfCases) {
  const StyleCase cases[] = {
      {"plain leaves the cell", Plain, 16, {{5, 0x18}}, {{5, 0x18}}},
      {"unknown styles draw like plain", 7, 16, {{5, 0x18}}, {{5, 0x18}}},
      {"outline: ring left, right, above, below; no corners", Outline, 16, {{5, 0x10}},
       {{4, 0x10}, {5, 0x28}, {6, 0x10}}},
      {"outline of a full-width pixel uses the two-byte rows", Outline, 32, {{10, 0x10}},
       {{8, 0x10}, {10, 0x28}, {12, 0x10}}},
      {"outline has gaps where a stroke ends at pixel 7 or starts at 8", Outline, 32,
       {{10, 0x01}, {21, 0x80}},
       {{8, 0x01}, {10, 0x02}, {12, 0x01}, {19, 0x80}, {21, 0x40}, {23, 0x80}}},
      {"outline does not leave the top row or the bottom row", Outline, 16,
       {{0, 0x80}, {15, 0x01}}, {{0, 0x40}, {1, 0x80}, {14, 0x01}, {15, 0x02}}},
      {"shadow: right of and below the ink", Shadow, 16, {{5, 0x30}},
       {{5, 0x08}, {6, 0x30}}},
      {"shadow does not carry into the next byte of a row", Shadow, 32, {{10, 0x01}},
       {{12, 0x01}}},
  };
  for (const auto& c : cases) {
    uint8_t cell[32] = {};
    for (auto [k, bits] : c.ink) cell[k] = bits;
    ApplyTextStyle(cell, c.byteCount, c.style);
    uint8_t want[32] = {};
    for (auto [k, bits] : c.expected) want[k] = bits;
    for (int k = 0; k < c.byteCount; ++k)
      EXPECT_EQ(cell[k], want[k]) << c.what << ", byte " << k;
  }
}

TEST(ApplyTextStyle, InverseOfAnEmptyGlyphIsASolidBlock) {
  for (int bytes : {16, 32}) {
    uint8_t cell[32] = {};
    ApplyTextStyle(cell, bytes, Inverse);
    for (int k = 0; k < bytes; ++k) EXPECT_EQ(cell[k], 0xFF);
    // The buffer is always 32 bytes, so a 16-byte call that wrote past byteCount would show up
    // here.
    for (int k = bytes; k < 32; ++k) EXPECT_EQ(cell[k], 0) << "beyond the cell";
  }
  uint8_t cell[16] = {0x81};
  ApplyTextStyle(cell, 16, Inverse);
  EXPECT_EQ(cell[0], 0x7E);
}

TEST(ApplyTextStyle, OutlineOverPlainGivesInkWithARingAndNoOverlap) {
  uint8_t glyph[32] = {};
  glyph[2 * 4] = 0x3C;  // a short bar in row 4
  uint8_t ring[32];
  std::memcpy(ring, glyph, 32);
  ApplyTextStyle(ring, 32, Outline);
  // Ring and ink must share no bit, so that the two can be drawn in different colours in either
  // order.
  for (int k = 0; k < 32; ++k) EXPECT_EQ(ring[k] & glyph[k], 0);
  EXPECT_EQ(ring[2 * 3], 0x3C);
  // Shifting 0x3C left and right gives 0x78 | 0x1E = 0x7E; taking out the ink itself leaves 0x42,
  // one pixel at each end of the bar.
  EXPECT_EQ(ring[2 * 4], 0x42);
  EXPECT_EQ(ring[2 * 5], 0x3C);
}

}  // namespace
