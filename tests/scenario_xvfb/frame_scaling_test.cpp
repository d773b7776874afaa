// The present's own arithmetic, without a display: which rows changed, and
// the nearest-neighbour scaling into a window surface.
#include "engine/platform/sdl/frame_scaling.h"

#include <SDL_pixels.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/png_writer.h"
#include "engine/platform/sdl/frame_changes.h"

namespace {

using platform::RowSpan;

// Checks two steps of putting a 640x480 RGB565 frame on screen: finding the rows that differ from
// what is shown, and scaling rows into a surface of another size and pixel format. TakeChangedRows
// gets edited copies of one generated frame and must both report the spans and bring its shown
// copy up to date. The scaling tests build a colour table from an SDL format and a layout from a
// rectangle, then run ScaleRows on plain memory.
constexpr int kW = 640, kH = 480;

// A frame where every pixel differs from its neighbours.
std::vector<uint16_t> Pattern() {
  std::vector<uint16_t> frame(kW * kH);
  // The unsigned product wraps modulo 2^32 and the shift keeps its upper 16 bits: pixel 0 is 0,
  // pixel 1 is 0x9E37. A pixel fetched from the column next door therefore shows up as a wrong
  // colour.
  for (int i = 0; i < kW * kH; ++i) frame[i] = static_cast<uint16_t>(i * 2654435761u >> 16);
  return frame;
}

TEST(ChangedRows, SpansOfChangedRowsMergedAcrossShortGaps) {
  const std::vector<uint16_t> base = Pattern();
  std::vector<uint16_t> shown = base;
  std::vector<RowSpan> spans;
  platform::TakeChangedRows(base.data(), kW, shown, spans);
  EXPECT_TRUE(spans.empty()) << "an unchanged frame";

  struct Case {
    std::vector<int> rows;
    std::vector<RowSpan> expected;
  };
  const Case cases[] = {
      {{0}, {{0, 1}}},
      {{479}, {{479, 1}}},
      {{10, 11, 12}, {{10, 3}}},
      {{10, 18}, {{10, 9}}},           // 7 unchanged rows between go along
      {{10, 19}, {{10, 1}, {19, 1}}},  // 8 do not
      {{0, 200, 479}, {{0, 1}, {200, 1}, {479, 1}}},
  };
  for (const auto& c : cases) {
    std::vector<uint16_t> next = base;
    // One altered pixel must be enough to mark its row; XOR with a non-zero mask cannot leave it
    // as it was.
    for (int row : c.rows) next[static_cast<size_t>(row) * kW + 321] ^= 0x0421;
    // The call before this one left its own frame in shown, so each case starts again from the
    // base.
    shown = base;
    platform::TakeChangedRows(next.data(), kW, shown, spans);
    // Fatal, because the loop below indexes both lists with the same i.
    ASSERT_EQ(spans.size(), c.expected.size()) << c.rows.front();
    for (size_t i = 0; i < spans.size(); ++i) {
      EXPECT_EQ(spans[i].first, c.expected[i].first) << c.rows.front();
      EXPECT_EQ(spans[i].count, c.expected[i].count) << c.rows.front();
    }
    EXPECT_EQ(shown, next) << "the changed rows are taken";
  }
}

TEST(ChangedRows, ReadsFramesWithAWiderPitch) {
  const std::vector<uint16_t> base = Pattern();
  constexpr int kPitch = 700;
  std::vector<uint16_t> wide(static_cast<size_t>(kPitch) * kH, 0xFFFF);
  // The pitch counts pixels: row 1 starts at 700 in wide but at 640 in base, which leaves 60
  // filler pixels after each row.
  for (int y = 0; y < kH; ++y) std::copy_n(&base[y * kW], kW, &wide[y * kPitch]);
  std::vector<uint16_t> shown;  // nothing shown yet: every row differs from black
  std::vector<RowSpan> spans;
  platform::TakeChangedRows(wide.data(), kPitch, shown, spans);
  ASSERT_EQ(spans.size(), 1u);
  EXPECT_EQ(spans[0].count, kH);
  EXPECT_EQ(shown, base) << "the padding beyond 640 pixels is not taken";
}

// Scales the pattern into a 32- or 16-bit surface and checks every pixel of
// the output against the source pixel it must come from.
template <typename Pixel>
void CheckScaling(uint32_t sdlFormat, const platform::FrameRect& rect, int surfaceW, int surfaceH) {
  SDL_PixelFormat* format = SDL_AllocFormat(sdlFormat);
  ASSERT_NE(format, nullptr);
  platform::ColourTable table;
  ASSERT_TRUE(platform::BuildColourTable(*format, table));
  const platform::ScaleLayout layout = platform::MakeScaleLayout(rect);
  const std::vector<uint16_t> frame = Pattern();
  const Pixel untouched = static_cast<Pixel>(0x5A5A5A5A);
  std::vector<Pixel> surface(static_cast<size_t>(surfaceW) * surfaceH, untouched);
  // The surface pitch is in bytes, unlike the pitch of TakeChangedRows: 1300 pixels of 16 bits
  // make 2600.
  platform::ScaleRows(frame.data(), 0, kH, layout, table,
                      reinterpret_cast<uint8_t*>(surface.data()),
                      surfaceW * static_cast<int>(sizeof(Pixel)));
  int wrong = 0, outside = 0;
  for (int y = 0; y < surfaceH; ++y) {
    for (int x = 0; x < surfaceW; ++x) {
      const Pixel seen = surface[static_cast<size_t>(y) * surfaceW + x];
      const bool inside = x >= rect.x && x < rect.x + rect.w && y >= rect.y && y < rect.y + rect.h;
      if (!inside) {
        outside += seen != untouched;
        continue;
      }
      // Division rounds down to the source pixel. At 600 wide, output column 14 reads source
      // column 14 (8960 / 600) and column 15 reads 16, so source column 15 is dropped; at 1280
      // wide, columns 2 and 3 both read column 1.
      const int sx = (x - rect.x) * kW / rect.w, sy = (y - rect.y) * kH / rect.h;
      const uint16_t p = frame[static_cast<size_t>(sy) * kW + sx];
      const Pixel expected = static_cast<Pixel>(SDL_MapRGB(format, platform::Expand5(p >> 11),
                                                           platform::Expand6((p >> 5) & 0x3F),
                                                           platform::Expand5(p & 0x1F)));
      wrong += seen != expected;
    }
  }
  EXPECT_EQ(wrong, 0) << rect.w << "x" << rect.h;
  EXPECT_EQ(outside, 0) << "written outside the frame's place";
  SDL_FreeFormat(format);
}

TEST(FrameScaling, WholeMultiplesAndShrunkenFitsInBothPixelSizes) {
  CheckScaling<uint32_t>(SDL_PIXELFORMAT_RGB888, {0, 0, 640, 480}, 640, 480);
  CheckScaling<uint32_t>(SDL_PIXELFORMAT_RGB888, {320, 60, 1280, 960}, 1920, 1080);
  // Red and blue change places here, and the margins are uneven: 3 columns on either side, 2 rows
  // above and below.
  CheckScaling<uint32_t>(SDL_PIXELFORMAT_BGR888, {3, 2, 1920, 1440}, 1926, 1444);
  CheckScaling<uint32_t>(SDL_PIXELFORMAT_RGB888, {0, 75, 600, 450}, 600, 600);
  CheckScaling<uint16_t>(SDL_PIXELFORMAT_RGB565, {10, 0, 1280, 960}, 1300, 960);
  // Not an exact 4:3, so columns shrink by 4.81 and rows by 4.8; each axis needs its own ratio.
  CheckScaling<uint16_t>(SDL_PIXELFORMAT_RGB565, {93, 0, 133, 100}, 320, 100);
}

TEST(FrameScaling, OnlyTheGivenRowsAreWritten) {
  SDL_PixelFormat* format = SDL_AllocFormat(SDL_PIXELFORMAT_RGB888);
  platform::ColourTable table;
  ASSERT_TRUE(platform::BuildColourTable(*format, table));
  // Freed before the scaling, which has to work from the table alone.
  SDL_FreeFormat(format);
  const platform::ScaleLayout layout = platform::MakeScaleLayout({0, 0, 1280, 960});
  const std::vector<uint16_t> frame = Pattern();
  std::vector<uint32_t> surface(1280 * 960, 7);
  platform::ScaleRows(frame.data(), 100, 3, layout, table,
                      reinterpret_cast<uint8_t*>(surface.data()), 1280 * 4);
  for (int y = 0; y < 960; ++y) {
    const bool written = surface[static_cast<size_t>(y) * 1280 + 5] != 7;
    // At twice the size, source rows 100 to 102 land on output rows 200 to 205; the others must
    // keep the filler 7.
    EXPECT_EQ(written, y >= 200 && y < 206) << "output row " << y;
  }
}

TEST(FrameScaling, FormatsWithoutATableAreRefused) {
  SDL_PixelFormat* format = SDL_AllocFormat(SDL_PIXELFORMAT_RGB24);
  platform::ColourTable table;
  EXPECT_FALSE(platform::BuildColourTable(*format, table));
  EXPECT_EQ(table.bytesPerPixel, 0);
  SDL_FreeFormat(format);
}

}  // namespace
