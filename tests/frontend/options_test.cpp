// The options page's arithmetic: what the arrows do on each item and where
// the knobs are drawn.
#include <gtest/gtest.h>

#include <climits>

#include "game/frontend/options_menu.h"

namespace {

TEST(OptionsTest, ArrowsOnEveryItem) {
  struct Case {
    int32_t item;
    bool left;
    ConfigRecord before, after;
  } cases[] = {
      {kOptionVolume, true, {300, 100, 0}, {290, 100, 0}},
      {kOptionVolume, true, {0, 100, 0}, {0, 100, 0}},
      {kOptionVolume, false, {300, 100, 0}, {310, 100, 0}},
      {kOptionVolume, false, {400, 100, 0}, {400, 100, 0}},
      {kOptionSpeed, true, {300, 100, 0}, {300, 110, 0}},  // slower
      {kOptionSpeed, true, {300, 200, 0}, {300, 200, 0}},
      {kOptionSpeed, false, {300, 100, 0}, {300, 90, 0}},  // faster
      {kOptionSpeed, false, {300, 0, 0}, {300, 0, 0}},
      {kOptionJoystick, true, {300, 100, 0}, {300, 100, 1}},  // on
      {kOptionJoystick, true, {300, 100, 1}, {300, 100, 1}},
      {kOptionJoystick, false, {300, 100, 1}, {300, 100, 0}},  // off
      {kOptionJoystick, false, {300, 100, 0}, {300, 100, 0}},
      {kOptionBack, true, {300, 100, 1}, {300, 100, 1}},
      {kOptionBack, false, {300, 100, 1}, {300, 100, 1}},
      {kOptionLeave, true, {300, 100, 1}, {300, 100, 1}},
      {kOptionLeave, false, {300, 100, 1}, {300, 100, 1}},
      // Values from a damaged file: an arrow moves them by its step and
      // holds only the end it moves toward.
      {kOptionVolume, true, {1000, 0, 0}, {990, 0, 0}},
      {kOptionVolume, false, {1000, 0, 0}, {400, 0, 0}},
      {kOptionVolume, false, {-50, 0, 0}, {-40, 0, 0}},
      {kOptionVolume, true, {-50, 0, 0}, {0, 0, 0}},
      {kOptionSpeed, false, {0, 500, 0}, {0, 490, 0}},
      {kOptionSpeed, true, {0, 500, 0}, {0, 200, 0}},
      {kOptionSpeed, true, {0, -50, 0}, {0, -40, 0}},
      {kOptionSpeed, false, {0, -50, 0}, {0, 0, 0}},
      // ... and never overflow.
      {kOptionVolume, true, {INT32_MIN, 0, 0}, {0, 0, 0}},
      {kOptionVolume, false, {INT32_MAX, 0, 0}, {400, 0, 0}},
      {kOptionVolume, false, {INT32_MIN, 0, 0}, {INT32_MIN + 10, 0, 0}},
      {kOptionVolume, true, {INT32_MAX, 0, 0}, {INT32_MAX - 10, 0, 0}},
      {kOptionSpeed, true, {0, INT32_MAX, 0}, {0, 200, 0}},
      {kOptionSpeed, false, {0, INT32_MIN, 0}, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    ConfigRecord r = c.before;
    (c.left ? OptionLeft : OptionRight)(c.item, r);
    EXPECT_EQ(r.volumeLevel, c.after.volumeLevel)
        << c.item << (c.left ? " left " : " right ") << c.before.volumeLevel;
    EXPECT_EQ(r.slowdown, c.after.slowdown)
        << c.item << (c.left ? " left " : " right ") << c.before.slowdown;
    EXPECT_EQ(r.joystickSwitch, c.after.joystickSwitch) << c.item << (c.left ? " left" : " right");
  }
}

TEST(OptionsTest, KnobsSpanX304To570) {
  EXPECT_EQ(VolumeKnobX(0), 304);
  EXPECT_EQ(VolumeKnobX(400), 570);
  EXPECT_EQ(VolumeKnobX(10), 310);  // 2/3 pixel a unit, truncated
  EXPECT_EQ(SpeedKnobX(200), 304);
  EXPECT_EQ(SpeedKnobX(0), 570);
  EXPECT_EQ(SpeedKnobX(190), 317);  // 4/3 pixel a unit, truncated
  // The factors the classic page multiplies by in floating point truncate
  // to the same positions over the whole range.
  for (int32_t v = 0; v <= 400; v += 10) {
    EXPECT_EQ(VolumeKnobX(v), 304 + static_cast<int>(static_cast<float>(v) * 0.6666667f));
  }
  for (int32_t s = 0; s <= 200; s += 10) {
    EXPECT_EQ(SpeedKnobX(s), 304 + static_cast<int>(static_cast<float>(200 - s) * 1.3333334f));
  }
  EXPECT_EQ(VolumeKnobX(INT32_MAX), 304 + 2 * int64_t{INT32_MAX} / 3) << "no overflow";
}

}  // namespace
