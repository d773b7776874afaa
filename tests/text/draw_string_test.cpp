// DrawString and DrawGlyphCell on a real surface of the headless display.
#include "engine/text/draw_string.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/platform/display_device.h"
#include "engine/text/fonts.h"
#include "engine/text/johab.h"
#include "tests/text/font_reset_fixture.h"

namespace {

using testing_support::PixelAt;

class DrawStringTest : public testing_support::FontResetTest {
 protected:
  void SetUp() override {
    FontResetTest::SetUp();
    // Every half-width glyph is a full block; every jamo a single pixel at
    // its own place: the initial at (0, 0), the vowel at (15, 0), the final
    // at (0, 15).
    std::memset(fonts.HalfWidthGlyphs, 0xFF, sizeof fonts.HalfWidthGlyphs);
    std::memset(fonts.HalfWidthGlyphs + ' ' * 16, 0, 16);
    for (int g = 0; g < kInitialSets * kInitialGlyphsPerSet; ++g)
      fonts.InitialGlyphs[g * 32] = 0x80;
    for (int g = 0; g < kMedialSets * kMedialGlyphsPerSet; ++g)
      fonts.MedialGlyphs[g * 32 + 1] = 0x01;
    for (int g = 0; g < kFinalSets * kFinalGlyphsPerSet; ++g) fonts.FinalGlyphs[g * 32 + 30] = 0x80;
    surface = platform::NewSurface(64, 40);
  }
  int InkedColumns(int y) {
    int n = 0;
    for (int x = 0; x < surface->width; ++x) n += PixelAt(*surface, x, y) != 0;
    return n;
  }
  SurfaceHandle surface;
};

TEST_F(DrawStringTest, HalfWidthCellsAdvanceByEightAndSyllablesBySixteen) {
  DrawString(window, 10, 20, "AB", 0xFFFF, Plain, surface);
  EXPECT_EQ(PixelAt(*surface, 9, 20), 0);
  EXPECT_EQ(PixelAt(*surface, 10, 20), 0xFFFF);
  EXPECT_EQ(PixelAt(*surface, 25, 35), 0xFFFF);  // B's cell ends at 18 + 7
  EXPECT_EQ(PixelAt(*surface, 26, 20), 0);
  EXPECT_EQ(PixelAt(*surface, 10, 19), 0);

  DrawString(window, 0, 0, JohabText<"각A">, 0x1234, Plain, surface);
  EXPECT_EQ(PixelAt(*surface, 0, 0), 0x1234);   // initial
  EXPECT_EQ(PixelAt(*surface, 15, 0), 0x1234);  // vowel
  EXPECT_EQ(PixelAt(*surface, 0, 15), 0x1234);  // final
  EXPECT_EQ(PixelAt(*surface, 1, 0), 0);
  EXPECT_EQ(PixelAt(*surface, 16, 0), 0x1234);  // the letter at x + 16
  EXPECT_EQ(PixelAt(*surface, 23, 0), 0x1234);
  EXPECT_EQ(PixelAt(*surface, 24, 0), 0);
}

// Reads the pixels as bytes, since comparing 16-bit values would hide the order in memory.
TEST_F(DrawStringTest, TheColourIsStoredLowByteFirst) {
  DrawString(window, 0, 0, "A", 0x5FF5, Plain, surface);
  const auto* bytes = reinterpret_cast<const uint8_t*>(surface->pixels.data());
  EXPECT_EQ(bytes[0], 0xF5);
  EXPECT_EQ(bytes[1], 0x5F);
}

// With every lock failing, a message box stands for a lock that was tried. The second draw proves
// the fault is on, without which the first expectation would show nothing.
TEST_F(DrawStringTest, AnEmptyStringLocksNothing) {
  platform::SetDeviceFault(platform::DeviceStep::kLock, true);
  DrawString(window, 0, 0, "", 0xFFFF, Plain, surface);
  EXPECT_TRUE(Boxes().empty());
  DrawString(window, 0, 0, "A", 0xFFFF, Plain, surface);
  ASSERT_EQ(Boxes().size(), 1u) << "one character, one lock";
  EXPECT_NE(Boxes()[0].find("Lock"), std::string::npos);
}

TEST_F(DrawStringTest, AStringIsLockedOnceWhateverItsLength) {
  platform::SetDeviceFault(platform::DeviceStep::kLock, true);
  DrawString(window, 0, 0, JohabText<"AB각 C">, 0xFFFF, Plain, surface);
  EXPECT_EQ(Boxes().size(), 1u);
  platform::SetDeviceFault(platform::DeviceStep::kLock, false);
  DrawString(window, 0, 0, JohabText<"AB각 C">, 0xFFFF, Plain, surface);
  EXPECT_EQ(surface->locks, 0);
  EXPECT_EQ(PixelAt(*surface, 0, 0), 0xFFFF);
}

TEST_F(DrawStringTest, ALineFeedIsAGlyphAndStartsNoNewLine) {
  std::memset(fonts.HalfWidthGlyphs + '\n' * 16, 0, 16);
  DrawString(window, 0, 0, "A\nB", 0xFFFF, Plain, surface);
  EXPECT_EQ(PixelAt(*surface, 7, 0), 0xFFFF);
  EXPECT_EQ(PixelAt(*surface, 8, 0), 0);        // the line feed's empty cell
  EXPECT_EQ(PixelAt(*surface, 16, 0), 0xFFFF);  // B on the same line
  // Row 16 is where a second line would begin.
  EXPECT_EQ(InkedColumns(16), 0);
}

// SetUp clears the space's glyph, so inverse has all 8 by 16 pixels to fill: x 4 to 11, y 2 to 17.
TEST_F(DrawStringTest, InverseOfASpaceIsASolidBlockOfTheColour) {
  DrawString(window, 4, 2, " ", 0x07E0, Inverse, surface);
  for (int y = 2; y < 18; ++y)
    for (int x = 4; x < 12; ++x) ASSERT_EQ(PixelAt(*surface, x, y), 0x07E0) << x << "," << y;
  EXPECT_EQ(PixelAt(*surface, 12, 2), 0);
}

// 0x88 holds initial code 2, which maps to index 1, and the zero byte after it supplies vowel and
// final codes of 0. The vowel glyphs of index 0 have ink here, so the clear pixel at (15, 0) shows
// that the vowel was skipped.
TEST_F(DrawStringTest, ALeadByteAtTheEndPairsWithTheTerminatingZero) {
  const char text[] = {'\x88', '\0'};  // initial g, vowel code 0, final code 0
  DrawString(window, 0, 0, text, 0xFFFF, Plain, surface);
  EXPECT_EQ(PixelAt(*surface, 0, 0), 0xFFFF);
  EXPECT_EQ(PixelAt(*surface, 15, 0), 0);
}

TEST_F(DrawStringTest, CellsOutsideTheSurfaceAreClipped) {
  struct Case {
    int x, y;
    int insideX, insideY;  // a pixel of the cell that is on the surface
  };
  // An inside position of -1 marks a cell with no pixel on the surface.
  const Case cases[] = {{-4, 0, 0, 0}, {60, 30, 63, 39}, {0, -10, 0, 5}, {-100, -100, -1, -1}};
  for (const Case& c : cases) {
    std::fill(surface->pixels.begin(), surface->pixels.end(), 0);
    DrawString(window, c.x, c.y, "A", 0xFFFF, Plain, surface);
    if (c.insideX >= 0) {
      EXPECT_EQ(PixelAt(*surface, c.insideX, c.insideY), 0xFFFF);
    }
    int inked = 0;
    for (uint16_t p : surface->pixels) inked += p != 0;
    // At (60, 30) this gives 4 by 10, or 40 pixels. The outer max matters at (-100, -100), where
    // -92 by -84 would otherwise multiply to a positive count.
    const int visibleWidth = std::max(0, std::min(c.x + 8, 64) - std::max(c.x, 0));
    const int visibleHeight = std::max(0, std::min(c.y + 16, 40) - std::max(c.y, 0));
    EXPECT_EQ(inked, visibleWidth * visibleHeight) << c.x << "," << c.y;
  }
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(DrawStringTest, OutlineThenPlainGivesARingAroundTheInk) {
  ResetFonts();
  // Row 8 gets ink in columns 3 and 4 only, so the ring is columns 2 and 5 of that row and the
  // pixels right above and below the ink.
  fonts.HalfWidthGlyphs['I' * 16 + 8] = 0x18;
  DrawString(window, 0, 0, "I", 0x0001, Outline, surface);
  DrawString(window, 0, 0, "I", 0xFFFF, Plain, surface);
  EXPECT_EQ(PixelAt(*surface, 3, 8), 0xFFFF);
  EXPECT_EQ(PixelAt(*surface, 2, 8), 0x0001);
  EXPECT_EQ(PixelAt(*surface, 5, 8), 0x0001);
  EXPECT_EQ(PixelAt(*surface, 3, 7), 0x0001);
  EXPECT_EQ(PixelAt(*surface, 2, 7), 0) << "no diagonal";
}

// One cell on its own: its bits walked from the most significant bit of
// byte 0, row by row, each set bit one pixel of the colour, each clear bit
// the pixel as it was; other widths draw nothing, and a cell past the
// surface's right or bottom edge writes only the pixels on the surface.
TEST_F(DrawStringTest, DrawGlyphCellWritesTheSetBitsOfOneCell) {
  constexpr uint16_t kPaper = 0x0421;
  struct Case {
    int x, y, width;
  } cases[] = {{3, 2, 16}, {5, 7, 8}, {56, 30, 16}, {3, 2, 12}};
  for (const Case& c : cases) {
    for (int y = 0; y < surface->height; ++y)
      for (int x = 0; x < surface->width; ++x)
        surface->pixels[y * (surface->pitch / 2) + x] = kPaper;
    // Row r of the cell has bits r, r + 3 and the row's first bit set
    // (in cell columns), so every row differs from its neighbours.
    uint8_t cell[32] = {};
    const int rowBytes = c.width == 8 ? 1 : 2;
    auto set = [&](int row, int column) {
      if (column < c.width) cell[row * rowBytes + column / 8] |= 0x80 >> (column % 8);
    };
    for (int row = 0; row < 16; ++row) {
      set(row, 0);
      set(row, row % c.width);
      set(row, (row + 3) % c.width);
    }
    const std::vector<uint16_t> before = surface->pixels;  // row padding too
    DrawGlyphCell(window, c.x, c.y, cell, c.width, 0x7BCD, surface);
    for (size_t i = 0; i < before.size(); ++i) {
      if (static_cast<int>(i % (surface->pitch / 2)) >= surface->width) {
        ASSERT_EQ(surface->pixels[i], before[i]) << "row padding written at " << i;
      }
    }
    for (int y = 0; y < surface->height; ++y) {
      for (int x = 0; x < surface->width; ++x) {
        const int row = y - c.y, column = x - c.x;
        const bool inCell = (c.width == 8 || c.width == 16) && row >= 0 && row < 16 &&
                            column >= 0 && column < c.width;
        const bool ink =
            inCell && (column == 0 || column == row % c.width || column == (row + 3) % c.width);
        ASSERT_EQ(PixelAt(*surface, x, y), ink ? 0x7BCD : kPaper)
            << "cell at " << c.x << "," << c.y << " width " << c.width << ", pixel " << x << ","
            << y;
      }
    }
  }
}

}  // namespace
