// The notice line over the wait image.
#include "engine/text/notice.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/platform/display_device.h"
#include "engine/text/fonts.h"
#include "tests/text/font_reset_fixture.h"

namespace {

using testing_support::PixelAt;

class NoticeTest : public testing_support::FontResetTest {
 protected:
  void SetUp() override {
    FontResetTest::SetUp();
    // ShowNotice's result is read from display.primarySurface, so the display has to be up before
    // any test body runs.
    BringUpDisplay();
    // Every glyph has ink in its left half only.
    std::memset(fonts.HalfWidthGlyphs, 0xF0, sizeof fonts.HalfWidthGlyphs);
    ASSERT_EQ(CreateOffscreenSurface(window, notice.waitSurface, 640, 480, 0), 1);
    // 0x1234 stands for the untouched wait image: it differs from both the ink and the black band,
    // so each pixel tells which of the three it came from.
    std::fill(notice.waitSurface->pixels.begin(), notice.waitSurface->pixels.end(), 0x1234);
  }
  // The notice object outlives the test, so its surface is released here, before the base
  // fixture's teardown.
  void TearDown() override {
    notice.waitSurface.reset();
    FontResetTest::TearDown();
  }
};

TEST(NoticeX, CentresEightPixelCharacters) {
  // The expected values fit 320 - (length / 2) * 8 with whole-number division: 11 / 2 is 5, so 11
  // characters start at 280 just as 10 do. A text wider than the screen gets a negative start: 90
  // gives 320 - 360 = -40.
  EXPECT_EQ(NoticeX(10), 280);
  EXPECT_EQ(NoticeX(11), 280);
  EXPECT_EQ(NoticeX(0), 320);
  EXPECT_EQ(NoticeX(90), -40);
}

TEST_F(NoticeTest, LoadingIsShownAtOnceInLightGreenOnBlackOverTheWaitImage) {
  const uint8_t toggle = display.pageToggle;
  ShowNotice("Loading...");
  // A changed toggle means the page was flipped within the call.
  EXPECT_NE(display.pageToggle, toggle);
  const platform::Surface& shown = *display.primarySurface;
  EXPECT_EQ(PixelAt(shown, 279, 400), 0x1234);
  // Ten characters cover columns 280 to 359 and rows 400 to 415. Glyph byte 0xF0 inks columns 280
  // to 283 of the first cell and leaves 284 to 287 to the band.
  EXPECT_EQ(PixelAt(shown, 280, 400), 0x9FF3);  // ink
  EXPECT_EQ(PixelAt(shown, 284, 400), 0x0000);  // background band
  EXPECT_EQ(PixelAt(shown, 280 + 79, 415), 0x0000);
  EXPECT_EQ(PixelAt(shown, 280 + 80, 415), 0x1234);
  EXPECT_EQ(PixelAt(shown, 280, 399), 0x1234);
  EXPECT_EQ(PixelAt(shown, 280, 416), 0x1234);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(NoticeTest, ALongNoticeIsClippedToTheScreen) {
  const std::string text(100, 'x');  // starts at x = -80
  ShowNotice(text.c_str());
  const platform::Surface& shown = *display.primarySurface;
  // Column 0 is 80 pixels into the text, the inked left edge of character 10. Column 639 is 719
  // pixels in, the last column of character 89, whose right half is band.
  EXPECT_EQ(PixelAt(shown, 0, 400), 0x9FF3);
  EXPECT_EQ(PixelAt(shown, 639, 400), 0x0000);
}

}  // namespace
