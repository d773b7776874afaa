// Key bits, joystick readings and thresholds, and the two waits on the
// headless virtual clock.
#include <gtest/gtest.h>

#include "engine/input/joystick.h"
#include "engine/input/keys.h"
#include "engine/input/waits.h"
#include "engine/platform/keyboard.h"
#include "tests/support/headless_fixture.h"

namespace {

using testing_support::HeadlessTest;

class InputTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    input = InputState{};
    waitConfig = WaitConfig{};
  }
  // Starts over with this script.
  void UseScript(const std::string& text) {
    platform::InputScript script;
    std::string error;
    ASSERT_TRUE(platform::ParseInputScript(text, script, error)) << error;
    platform::ReleaseAllKeys();
    backend->script = script;
    backend->appliedFrame = UINT64_MAX;
    backend->ApplyScript();
  }
  uint32_t Now() { return backend->PeekMilliseconds(); }
};

TEST_F(InputTest, KeyStateHasBothBits) {
  EXPECT_EQ(platform::GetAsyncKeyState(platform::VK_SPACE), 0);
  platform::SetKeyState(platform::VK_SPACE, true);
  EXPECT_EQ(platform::GetAsyncKeyState(platform::VK_SPACE), static_cast<int16_t>(0x8001));
  EXPECT_EQ(platform::GetAsyncKeyState(platform::VK_SPACE), static_cast<int16_t>(0x8000));
  platform::SetKeyState(platform::VK_SPACE, false);
  EXPECT_EQ(platform::GetAsyncKeyState(platform::VK_SPACE), 0);
  // Tapped between two queries: not held, but pressed since.
  platform::SetKeyState(platform::VK_RETURN, true);
  platform::SetKeyState(platform::VK_RETURN, false);
  EXPECT_FALSE(KeyHeld(platform::VK_RETURN));
  platform::SetKeyState(platform::VK_RETURN, true);
  platform::SetKeyState(platform::VK_RETURN, false);
  EXPECT_TRUE(KeyPressedOrHeld(platform::VK_RETURN));
  EXPECT_FALSE(KeyPressedOrHeld(platform::VK_RETURN));
}

TEST_F(InputTest, JoystickSwitchedOffOrMissingReadsCentred) {
  UseScript("0-9 joy 0 0 0 1\n");
  JoyInfo reading{1, 2, 3, 4};
  ReadJoystick(0, reading);
  EXPECT_EQ(reading.wXpos, 0x8000u);
  EXPECT_EQ(reading.wButtons, 0u) << "switched off: the stick and buttons have no effect";
  input.joystickEnabled = 1;
  ReadJoystick(0, reading);
  EXPECT_EQ(reading.wXpos, 0u);
  EXPECT_EQ(reading.wButtons, 1u);
  UseScript("");  // no joystick at all
  reading = JoyInfo{1, 2, 3, 4};
  ReadJoystick(0, reading);
  EXPECT_EQ(reading.wXpos, 0x8000u);
  EXPECT_EQ(reading.wYpos, 0x8000u);
  EXPECT_EQ(reading.wButtons, 0u) << "a failed reading is defined, not left as it was";
}

TEST_F(InputTest, DirectionThresholds) {
  // Zero capabilities: a centred reading is no direction; only low positions count.
  const JoyInfo centred{0x8000, 0x8000, 0x8000, 0};
  EXPECT_FALSE(JoyLeft(centred) || JoyRight(centred) || JoyUp(centred) || JoyDown(centred));
  EXPECT_TRUE(JoyLeft(JoyInfo{9999, 0x8000, 0, 0}));
  input.joyCaps[0] = JoyCaps{0, 65535, 0, 65535};
  struct Case {
    uint32_t x, y;
    bool left, right, up, down;
  } cases[] = {{9999, 0x8000, true, false, false, false}, {10000, 0x8000, false, false, false, false},
               {55536, 0x8000, false, true, false, false}, {55535, 0x8000, false, false, false, false},
               {0x8000, 0, false, false, true, false},     {0x8000, 65535, false, false, false, true}};
  for (const auto& c : cases) {
    const JoyInfo r{c.x, c.y, 0, 0};
    EXPECT_EQ(JoyLeft(r), c.left) << c.x;
    EXPECT_EQ(JoyRight(r), c.right) << c.x;
    EXPECT_EQ(JoyUp(r), c.up) << c.y;
    EXPECT_EQ(JoyDown(r), c.down) << c.y;
  }
}

TEST_F(InputTest, ReadJoystickCapsKeepsAMissingJoysticksRecord) {
  input.joyCaps[1] = JoyCaps{1, 2, 3, 4};
  UseScript("");
  ReadJoystickCaps();
  EXPECT_EQ(input.joyCaps[0].wXmax, 0u);
  UseScript("5 joy 0 0 0 0\n");
  ReadJoystickCaps();
  EXPECT_EQ(input.joyCaps[0].wXmax, 65535u);
}

TEST_F(InputTest, WaitsRunOnTheClockAndOnlySpaceOrButtonOneCutThem) {
  struct Case {
    const char* script;
    bool joystick;
    uint64_t duration;
    bool cut;
    uint32_t minMs, maxMs;
  } cases[] = {
      {"", false, 500, false, 0, 2},              // under a millisecond: ends at once
      {"0 Space\n", false, 500, false, 0, 2},     // ... without looking at Space
      {"", false, 30000000, false, 30000, 30002}, // 30 s of virtual time
      {"0 Space\n", false, 2000000, true, 0, 2},  // Space held: first pass
      {"0 joy 0 32768 32768 1\n", true, 2000000, true, 0, 2},
      {"0 joy 0 32768 32768 3\n", true, 2000000, false, 2000, 2002},  // buttons 1 and 2
      {"0 Ctrl\n", false, 2000000, false, 2000, 2002},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    UseScript(c.script);
    input.joystickEnabled = c.joystick;
    const uint32_t start = Now();
    EXPECT_EQ(WaitSkippable(c.duration), c.cut);
    const uint32_t took = Now() - start;
    EXPECT_GE(took, c.minMs);
    EXPECT_LE(took, c.maxMs);
  }
}

TEST_F(InputTest, FixedWaitIsNotCutAndLastsAtLeastItsMilliseconds) {
  UseScript("0 Space\n");
  const uint32_t start = Now();
  WaitFixed(1000);
  EXPECT_GE(Now() - start, 1u);
  EXPECT_LE(Now() - start, 3u);
  const uint32_t again = Now();
  WaitFixed(250000);
  EXPECT_GE(Now() - again, 250u);
}

TEST_F(InputTest, CounterWaitsCountTheWholeDurationInTicks) {
  waitConfig.clock = WaitClock::kCounterTicks;
  UseScript("");
  const uint64_t start = backend->clock.microseconds;
  WaitFixed(0, 5000);  // 5000 ticks of the counter
  const uint64_t took = backend->clock.microseconds - start;
  EXPECT_GE(took, 5000ull * 1000000 / platform::kCounterFrequency);
  // Each headless clock read costs 1 ms, so the end is seen within 2 ms.
  EXPECT_LE(took, 5000ull * 1000000 / platform::kCounterFrequency + 2000);
  WaitFixed(1, 0);  // the high half counts too: 2^32 ticks; cut by nothing but time
  EXPECT_GE(backend->clock.microseconds - start, (uint64_t{1} << 32) * 1000000 / platform::kCounterFrequency);
}

}  // namespace
