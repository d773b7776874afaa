// The two screen transitions end on the whole source picture after their
// number of flips; an unknown pattern flips nothing.
#include <gtest/gtest.h>

#include "engine/display/transitions.h"
#include "tests/support/headless_fixture.h"

namespace {

using testing_support::HeadlessTest;
using testing_support::PixelAt;

// Runs both transitions on the headless display, counts the frames they flip and compares the
// front surface with a patterned source picture, pixel by pixel.
class TransitionsTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    BringUpDisplay();
    ASSERT_EQ(CreateOffscreenSurface(window, source, 640, 480, 0), 1);
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x)
        source->pixels[y * (source->pitch / 2) + x] = static_cast<uint16_t>(1 + x + y * 640);
  }
  bool ScreenShowsSource() {
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x)
        if (PixelAt(*display.primarySurface, x, y) != PixelAt(*source, x, y)) return false;
    return true;
  }
  SurfaceHandle source;
};

TEST_F(TransitionsTest, EachPatternFlipsItsStepsAndEndsOnTheSource) {
  struct Case {
    int pattern;
    uint64_t flips;
    bool showsSource;
  } cases[] = {{1, 10, true}, {0, 4, true}, {2, 0, false}, {-1, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern);
    // The front surface is made black before each case; otherwise the picture left by the last one
    // would make a pattern that flips nothing look finished.
    ClearBackSurface(window);
    FlipScreen();
    // Read after the clearing flip, so that flip is not counted.
    const uint64_t before = platform::FrameCount();
    WipeToSurface(window, c.pattern, source);
    EXPECT_EQ(platform::FrameCount() - before, c.flips);
    EXPECT_EQ(ScreenShowsSource(), c.showsSource);
  }
}

TEST_F(TransitionsTest, WipeFromScreenTakesItsPictureFromTheWorkSurface) {
  // Both handles now name the work surface, so the pixel written below goes into it and
  // ScreenShowsSource compares the screen with it.
  source = display.workSurface;
  source->pixels[5] = 0x1234;
  WipeFromScreen(window, 1);
  EXPECT_EQ(PixelAt(*display.primarySurface, 5, 0), 0x1234);
  EXPECT_TRUE(ScreenShowsSource());
}

}  // namespace
