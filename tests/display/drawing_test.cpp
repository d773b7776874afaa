// Colour packing, the byte-swapped fills and sprite clipping.
#include <gtest/gtest.h>

#include "engine/display/drawing.h"
#include "engine/display/sprite.h"
#include "tests/support/headless_fixture.h"

namespace {

using testing_support::HeadlessTest;
using testing_support::PixelAt;

// Pins down colour packing, the bar and column fills and sprite drawing with tables of expected
// results. Packing is plain arithmetic and needs no display. The fill tests clear the back buffer
// for each case, draw, and collect the pixels that hold the byte-swapped colour; the list's size
// and its two ends describe the drawn rectangle. The sprite tests add a sheet whose pixel values
// encode their column, so a drawn pixel tells which column it was copied from.
TEST(PackRgb565Test, PacksAndCarriesAsTheClassicCodeDoes) {
  struct Case {
    int r, g, b;
    // Negative channels count as 0, but large ones are not capped and carry upwards. Blue 256 >> 3
    // is 32, which is green's lowest bit, 0x0020; green 256 becomes red's lowest bit, 0x0800; red
    // 256 lands on bit 16 and is masked away.
    int32_t low16;
  } cases[] = {
      {255, 255, 255, 0xFFFF}, {-5, 0, 0, 0},         {0, 0, 256, 0x0020}, {256, 0, 0, 0x0000},
      {7, 3, 7, 0},            {8, 4, 8, 0x0821},      {255, 0, 0, 0xF800}, {0, 255, 0, 0x07E0},
      {0, 0, 255, 0x001F},     {0, -1, 300, 0x0025},   {0, 256, 0, 0x0800},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PackRgb565(c.r, c.g, c.b) & 0xFFFF, c.low16) << c.r << "," << c.g << "," << c.b;
  }
}

class FillTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    BringUpDisplay();
  }
  // Rows and columns where the back buffer holds the byte-swapped colour.
  std::vector<std::pair<int, int>> Written(uint16_t shown) {
    std::vector<std::pair<int, int>> at;
    // Scanning row by row puts the top-left pixel first and the bottom-right one last, which the
    // callers rely on.
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x)
        if (PixelAt(*display.backSurface, x, y) == shown) at.push_back({x, y});
    return at;
  }
};

TEST_F(FillTest, FillBarWritesThreeRowsBelowYWithinItsLimits) {
  struct Case {
    int x1, x2, y;
    // The columns run from the smaller x up to but not including the larger, clamped to 0 and 638,
    // so 700 and -3 give columns 0 to 637. The rows are y + 1 to y + 3; y 474 still draws, while
    // 475 and -1 draw nothing.
    int firstRow, rows, firstCol, cols;
  } cases[] = {
      {10, 20, 100, 101, 3, 10, 10}, {20, 10, 100, 101, 3, 10, 10}, {0, 5, 474, 475, 3, 0, 5},
      {0, 5, 475, 0, 0, 0, 0},       {0, 5, -1, 0, 0, 0, 0},         {7, 7, 50, 0, 0, 0, 0},
      {700, -3, 10, 11, 3, 0, 638},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x1 << " " << c.x2 << " " << c.y);
    ClearBackSurface(window);
    FillBar(window, c.x1, c.x2, c.y, 0x0FF0);
    const auto at = Written(0xF00F);
    ASSERT_EQ(at.size(), static_cast<size_t>(c.rows * c.cols));
    if (at.empty()) continue;
    EXPECT_EQ(at.front(), std::make_pair(c.firstCol, c.firstRow));
    EXPECT_EQ(at.back(), std::make_pair(c.firstCol + c.cols - 1, c.firstRow + c.rows - 1));
  }
}

TEST_F(FillTest, FillColumnWritesFromY1PlusOneToY2PlusOne) {
  struct Case {
    int y1, y2, x;
    // The ends may come in either order, and both rows y1 + 1 and y2 + 1 are included: 0 and 430
    // fill rows 1 to 431, which is 431 pixels. With 478 and 900 only row 479 is left. Column 637
    // is the last one that draws.
    int first, count;
  } cases[] = {
      {0, 430, 5, 1, 431}, {430, 0, 5, 1, 431}, {479, 479, 5, 0, 0}, {478, 900, 5, 479, 1},
      {-9, 2, 637, 1, 3},  {0, 10, 638, 0, 0},  {0, 10, -1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.y1 << " " << c.y2 << " " << c.x);
    ClearBackSurface(window);
    FillColumn(window, c.y1, c.y2, c.x, 0x1234);
    const auto at = Written(0x3412);
    ASSERT_EQ(at.size(), static_cast<size_t>(c.count));
    if (at.empty()) continue;
    EXPECT_EQ(at.front(), std::make_pair(c.x, c.first));
    EXPECT_EQ(at.back(), std::make_pair(c.x, c.first + c.count - 1));
  }
}

class SpriteTest : public FillTest {
 protected:
  void SetUp() override {
    FillTest::SetUp();
    // An 80 x 140 frame at (80, 0) of a keyed sheet; pixel value encodes its column.
    ASSERT_EQ(CreateOffscreenSurface(window, sprite.sheet, 640, 280, 1), 1);
    auto& sheet = *sprite.sheet;
    // Adding 1 keeps every value off 0, which is both the transparent key and the cleared
    // background, so each drawn pixel can be counted.
    for (int y = 0; y < 280; ++y)
      for (int x = 0; x < 640; ++x) sheet.pixels[y * (sheet.pitch / 2) + x] = static_cast<uint16_t>(1 + x);
    sprite.frame = 1;
    sprite.left[1] = 80, sprite.top[1] = 0, sprite.right[1] = 160, sprite.bottom[1] = 140;
  }
  SpriteRecord sprite;
};

TEST_F(SpriteTest, ClipsAtEveryEdge) {
  struct Case {
    int x, y;
    // At x -10 the first ten sheet columns are cut: drawing starts at screen column 0 with sheet
    // column 90 and is 70 wide. At y 400 there is room for 80 of the 140 rows.
    int drawnX, drawnY, firstSheetCol, cols, rows;
  } cases[] = {
      {100, 100, 100, 100, 80, 80, 140}, {-10, 0, 0, 0, 90, 70, 140}, {600, 0, 600, 0, 80, 40, 140},
      {640, 0, 0, 0, 0, 0, 0},           {-80, 0, 0, 0, 0, 0, 0},     {0, -30, 0, 0, 80, 80, 110},
      {0, 400, 0, 400, 80, 80, 80},      {0, 480, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    ClearBackSurface(window);
    sprite.x = c.x, sprite.y = c.y;
    DrawSprite(window, sprite);
    int count = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) count += PixelAt(*display.backSurface, x, y) != 0;
    ASSERT_EQ(count, c.cols * c.rows);
    if (!count) continue;
    EXPECT_EQ(PixelAt(*display.backSurface, c.drawnX, c.drawnY), 1 + c.firstSheetCol);
  }
}

TEST_F(SpriteTest, EmptyFrameDrawsNothingAndBlackStaysTransparent) {
  sprite.right[1] = sprite.left[1];
  ClearBackSurface(window);
  DrawSprite(window, sprite);
  for (uint16_t p : display.backSurface->pixels) ASSERT_EQ(p, 0);

  sprite.right[1] = 160;
  sprite.sheet->pixels[80] = 0;  // top-left pixel of the frame is black
  auto& back = *display.backSurface;
  std::fill(back.pixels.begin(), back.pixels.end(), 0x4444);
  sprite.x = sprite.y = 0;
  DrawSprite(window, sprite);
  EXPECT_EQ(PixelAt(back, 0, 0), 0x4444);
  // The next pixel comes from sheet column 81 and holds 1 + 81.
  EXPECT_EQ(PixelAt(back, 1, 0), 82);
}

}  // namespace
