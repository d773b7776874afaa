// The talk box: the darkened band, the frame, the portrait with its name,
// and the entry's lines, drawn into the back buffer only.
#include "game/frontend/talk_box.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/display/display.h"
#include "game/content/talk_text.h"
#include "game/stage/stage_resources.h"
#include "tests/stage/stage_fixture.h"

namespace {

using stage_testing::BackPixel;
using stage_testing::StageTest;

class TalkBox : public StageTest {
 protected:
  void SetUp() override {
    Start("");
    LoadStageResources();
  }
  // Fills the back buffer with one value.
  static void FillBack(uint16_t value) {
    for (auto& p : display.backSurface->pixels) p = value;
  }
  // Whether any pixel of the rectangle differs from value.
  static bool Changed(int left, int top, int right, int bottom, uint16_t value) {
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x)
        if (BackPixel(x, y) != value) return true;
    return false;
  }
};

TEST_F(TalkBox, BandIsDarkenedFiveInsideTheFrameOnce) {
  const uint16_t grey = 0x7BEF;
  FillBack(grey);
  ShowTalkBox(window, 0, 0, 0);
  // Inside the band, where the frame is transparent: high byte 0x11.
  const uint16_t dark = static_cast<uint16_t>(0x1100 | (grey & 0xFF));
  int darkened = 0;
  for (int y = 65; y <= 174; ++y)
    for (int x = 65; x <= 574; ++x) darkened += BackPixel(x, y) == dark;
  EXPECT_GT(darkened, 510 * 110 / 4);
  // Outside the frame's rectangle nothing changed.
  EXPECT_FALSE(Changed(0, 0, 640, 50, grey));
  EXPECT_FALSE(Changed(0, 180, 640, 480, grey));
  EXPECT_FALSE(Changed(0, 0, 60, 480, grey));
  EXPECT_FALSE(Changed(580, 0, 640, 480, grey));
  // A second call writes the same byte again: the same picture.
  const std::vector<uint16_t> once = display.backSurface->pixels;
  ShowTalkBox(window, 0, 0, 0);
  EXPECT_EQ(display.backSurface->pixels, once);
}

TEST_F(TalkBox, PortraitAndNameOnlyForOneAndTwo) {
  std::vector<uint16_t> without[2], with[2];
  for (int portrait : {0, 3}) {
    FillBack(0);
    ShowTalkBox(window, 1, 0, portrait);
    without[portrait == 3] = display.backSurface->pixels;
  }
  EXPECT_EQ(without[0], without[1]);
  for (int portrait : {1, 2}) {
    FillBack(0);
    ShowTalkBox(window, 1, 0, portrait);
    with[portrait - 1] = display.backSurface->pixels;
    EXPECT_NE(with[portrait - 1], without[0]) << portrait;
  }
  EXPECT_NE(with[0], with[1]);
  // The name's light green under the portrait, at (100, 150).
  bool green = false;
  for (int y = 150; y < 166 && !green; ++y)
    for (int x = 100; x < 140 && !green; ++x) green = BackPixel(x, y) == 0x5FF5;
  EXPECT_TRUE(green);
}

// An entry nobody fills draws no lines: the box looks as for an entry of
// three one-space lines.
TEST_F(TalkBox, EmptyEntryDrawsNoLines) {
  FillBack(0);
  ShowTalkBox(window, 49, 49, 0);
  const std::vector<uint16_t> empty = display.backSurface->pixels;
  FillBack(0);
  ShowTalkBox(window, 0, 0, 0);
  EXPECT_NE(display.backSurface->pixels, empty);
  bool white = false;
  for (int y = 65; y <= 174 && !white; ++y)
    for (int x = 200; x < 574 && !white; ++x)
      white = empty[y * (display.backSurface->pitch / 2) + x] == 0xFFFF;
  EXPECT_FALSE(white);
}

TEST(TalkTable, FilledEntriesAreTheOnesTheScenesAskFor) {
  for (int g = 0; g < kTalkGroups; ++g) {
    for (int e = 0; e < kTalkEntries; ++e) {
      const bool filled = (g == 0 && e < 10) || (g >= 1 && g <= 8 && e == 0);
      for (int k = 0; k < kTalkLines; ++k) {
        const char* line = TalkTable[g][e][k];
        EXPECT_EQ(line != nullptr, filled) << g << "/" << e << "/" << k;
        if (line) {
          EXPECT_LE(std::strlen(line), kTalkLineLimit);
        }
      }
      // Each filled entry says something on its first line.
      if (filled) {
        EXPECT_GT(std::strlen(TalkTable[g][e][0]), 1u) << g << "/" << e;
      }
    }
  }
  // Names: syllable, space, syllable.
  for (const char* name : speakerNames) {
    ASSERT_EQ(std::strlen(name), 5u);
    EXPECT_GE(static_cast<uint8_t>(name[0]), 0x80);
    EXPECT_EQ(name[2], ' ');
    EXPECT_GE(static_cast<uint8_t>(name[3]), 0x80);
  }
}

}  // namespace
