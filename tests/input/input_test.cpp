// Key bits, joystick readings and thresholds, and the two waits on the
// headless virtual clock.
#include <gtest/gtest.h>

#include "engine/input/joystick.h"
#include "engine/input/keys.h"
#include "engine/input/waits.h"
#include "engine/platform/keyboard.h"
#include "tests/input/scripted_input_fixture.h"

namespace {

using InputTest = input_test::ScriptedInputTest;

TEST_F(InputTest, KeyStateHasBothBits) {
  EXPECT_EQ(platform::GetAsyncKeyState(platform::VK_SPACE), 0);
  platform::SetKeyState(platform::VK_SPACE, true);
  // The top bit says the key is down now, the lowest that it went down since the last query.
  // Asking uses up the low bit, so the same question gives 0x8000 next. The cast matters because
  // the result is a signed 16-bit value: a plain 0x8001 is a positive int and would not compare
  // equal.
  EXPECT_EQ(platform::GetAsyncKeyState(platform::VK_SPACE), static_cast<int16_t>(0x8001));
  EXPECT_EQ(platform::GetAsyncKeyState(platform::VK_SPACE), static_cast<int16_t>(0x8000));
  platform::SetKeyState(platform::VK_SPACE, false);
  EXPECT_EQ(platform::GetAsyncKeyState(platform::VK_SPACE), 0);
  // Tapped between two queries: not held, but pressed since.
  platform::SetKeyState(platform::VK_RETURN, true);
  platform::SetKeyState(platform::VK_RETURN, false);
  EXPECT_FALSE(KeyHeld(platform::VK_RETURN));
  // Tapped afresh, so the next check does not depend on whether KeyHeld used up the first tap.
  platform::SetKeyState(platform::VK_RETURN, true);
  platform::SetKeyState(platform::VK_RETURN, false);
  EXPECT_TRUE(KeyPressedOrHeld(platform::VK_RETURN));
  EXPECT_FALSE(KeyPressedOrHeld(platform::VK_RETURN));
}

TEST_F(InputTest, LeftAndRightModifiersAreTrackedApart) {
  using platform::GetAsyncKeyState;
  // Each row holds the two sided key codes and the code that stands for either of them.
  struct Pair {
    int left, right, shared;
  } pairs[] = {{platform::VK_LCONTROL, platform::VK_RCONTROL, platform::VK_CONTROL},
               {platform::VK_LSHIFT, platform::VK_RSHIFT, platform::VK_SHIFT},
               {platform::VK_LMENU, platform::VK_RMENU, platform::VK_MENU}};
  for (const auto& p : pairs) {
    SCOPED_TRACE(p.shared);
    // Starts each pair with no key down and no press left unread from the pair before.
    platform::ResetKeys();
    platform::SetKeyState(p.left, true);
    platform::SetKeyState(p.right, true);
    EXPECT_EQ(GetAsyncKeyState(p.shared), static_cast<int16_t>(0x8001));
    platform::SetKeyState(p.left, false);
    // The query above used up the shared key's press mark. Letting the left key go leaves the
    // right one holding it, so only the held bit remains.
    EXPECT_EQ(GetAsyncKeyState(p.shared), static_cast<int16_t>(0x8000))
        << "the right key still holds it, and it did not go down again";
    // The sided keys keep press marks of their own: two queries of the shared key have not cleared
    // this one.
    EXPECT_EQ(GetAsyncKeyState(p.right), static_cast<int16_t>(0x8001));
    EXPECT_EQ(GetAsyncKeyState(p.left), 1) << "went down since the last query";
    platform::SetKeyState(p.right, false);
    EXPECT_EQ(GetAsyncKeyState(p.shared), 0);
  }
}

TEST_F(InputTest, KeyMessagesNameTheSharedKeyOncePerPress) {
  // The whole queue is compared below, so it has to start empty.
  platform::ResetMessages();
  platform::SetKeyState(platform::VK_LCONTROL, true);
  platform::SetKeyState(platform::VK_RCONTROL, true);
  platform::SetKeyState(platform::VK_LCONTROL, false);
  platform::SetKeyState(platform::VK_RCONTROL, false);
  platform::SetKeyState(platform::VK_SPACE, true);
  platform::SetKeyState(platform::VK_SPACE, true);  // a report that changes nothing
  std::vector<std::pair<uint32_t, uint64_t>> messages;
  // Passing true takes each message off the queue, which is what ends the loop.
  for (platform::Msg msg; platform::PeekMessage(msg, true);)
    messages.push_back({msg.message, msg.wParam});
  // Six reports give three messages. The second Ctrl going down and the first coming up leave the
  // shared key down, so they add nothing; only the last release sends WM_KEYUP.
  const std::vector<std::pair<uint32_t, uint64_t>> expected = {
      {platform::WM_KEYDOWN, platform::VK_CONTROL},
      {platform::WM_KEYUP, platform::VK_CONTROL},
      {platform::WM_KEYDOWN, platform::VK_SPACE}};
  EXPECT_EQ(messages, expected);
}

TEST_F(InputTest, AScriptedKeyHeldOverFramesIsPressedOnceWhenItGoesDown) {
  platform::ResetMessages();
  UseScript("1-5 Space\n7 Space\n");
  // Empties the queue as it counts, so each call sees only the presses since the call before.
  auto keyDowns = [] {
    int count = 0;
    for (platform::Msg msg; platform::PeekMessage(msg, true);)
      count += msg.message == platform::WM_KEYDOWN;
    return count;
  };
  platform::RefreshDisplay();  // frame 1: goes down
  platform::RefreshDisplay();  // frame 2
  // Nobody asked about the key in frame 1, so its press mark is still there in frame 2.
  EXPECT_EQ(platform::GetAsyncKeyState(platform::VK_SPACE), static_cast<int16_t>(0x8001));
  EXPECT_EQ(keyDowns(), 1);
  for (int frame = 3; frame <= 6; ++frame) platform::RefreshDisplay();
  EXPECT_EQ(platform::GetAsyncKeyState(platform::VK_SPACE), 0)
      << "up since frame 6, not pressed again";
  EXPECT_EQ(keyDowns(), 0);
  platform::RefreshDisplay();  // frame 7: down again
  EXPECT_EQ(platform::GetAsyncKeyState(platform::VK_SPACE), static_cast<int16_t>(0x8001));
  EXPECT_EQ(keyDowns(), 1);
}

TEST_F(InputTest, JoystickSwitchedOffOrMissingReadsCentred) {
  UseScript("0-9 joy 0 0 0 1\n");
  // Values unlike any expected result, so a reading that was never filled in would show.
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
  // The upper thresholds need the stick's range: 65535 - 10000 = 55535. Right starts just above
  // that, at 55536, and left just below 10000, so both limits themselves are still no direction.
  input.joyCaps[0] = JoyCaps{0, 65535, 0, 65535};
  struct Case {
    uint32_t x, y;
    bool left, right, up, down;
  } cases[] = {
      {9999, 0x8000, true, false, false, false},  {10000, 0x8000, false, false, false, false},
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
  // The rule names frame 5 only, yet the range is there before this test presents a frame: a
  // script that has a joystick anywhere counts as one being connected.
  UseScript("5 joy 0 0 0 0\n");
  ReadJoystickCaps();
  EXPECT_EQ(input.joyCaps[0].wXmax, 65535u);
}

TEST_F(InputTest, WaitsRunOnTheClockAndOnlySpaceOrButtonOneCutThem) {
  // Durations are in microseconds, the bounds in milliseconds of the virtual clock. The 2 ms of
  // slack leave room for the clock reads, which themselves cost time.
  struct Case {
    const char* script;
    bool joystick;
    uint64_t duration;
    bool cut;
    uint32_t minMs, maxMs;
  } cases[] = {
      {"", false, 500, false, 0, 2},               // under a millisecond: ends at once
      {"0 Space\n", false, 500, false, 0, 2},      // ... without looking at Space
      {"", false, 30000000, false, 30000, 30002},  // 30 s of virtual time
      {"0 Space\n", false, 2000000, true, 0, 2},   // Space held: first pass
      {"0 joy 0 32768 32768 1\n", true, 2000000, true, 0, 2},
      {"0 joy 0 32768 32768 3\n", true, 2000000, false, 2000, 2002},  // buttons 1 and 2
      {"0 Ctrl\n", false, 2000000, false, 2000, 2002},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    UseScript(c.script);
    input.joystickEnabled = c.joystick;
    const uint32_t start = Now();
    // With both buttons down the word is 3 and the wait runs its full 2000 ms: the word has to be
    // exactly 1 to cut it.
    EXPECT_EQ(WaitSkippable(c.duration), c.cut);
    const uint32_t took = Now() - start;
    EXPECT_GE(took, c.minMs);
    EXPECT_LE(took, c.maxMs);
  }
}

TEST_F(InputTest, FixedWaitIsNotCutAndLastsAtLeastItsMilliseconds) {
  // Space is held from the start, which would cut a skippable wait on its first pass.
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
  // From here the waits take counter ticks instead of microseconds, as a high and a low 32-bit
  // half.
  waitConfig.clock = WaitClock::kCounterTicks;
  UseScript("");
  const uint64_t start = backend->clock.microseconds;
  WaitFixed(0, 5000);  // 5000 ticks of the counter
  const uint64_t took = backend->clock.microseconds - start;
  // Ticks become microseconds by multiplying first, so that the division loses less than one. The
  // ull keeps the product in 64 bits: 5000 * 1000000 is 5,000,000,000, more than 32 bits hold.
  EXPECT_GE(took, 5000ull * 1000000 / platform::kCounterFrequency);
  // Each headless clock read costs 1 ms, so the end is seen within 2 ms.
  EXPECT_LE(took, 5000ull * 1000000 / platform::kCounterFrequency + 2000);
  WaitFixed(1, 0);  // the high half counts too: 2^32 ticks; cut by nothing but time
  // Were the high half dropped, this would be a wait of 0 ticks and end almost at once.
  EXPECT_GE(backend->clock.microseconds - start,
            (uint64_t{1} << 32) * 1000000 / platform::kCounterFrequency);
}

// Frames without waits fall exactly on frame / 60 s: sixty presents are one
// second to the microsecond, an hour of them an hour, however long the run.
TEST_F(InputTest, HeadlessPresentsKeepSixtyFramesToTheSecondExactly) {
  UseScript("");
  // One frame is 16666.67 microseconds, cut to 16666. Adding that up would put three frames at
  // 49998 instead of 50000, so the time has to come from the frame count. The last row is 60 * 60
  // * 60 frames, an hour, and its 3,600,000,000 microseconds are past what a signed 32-bit number
  // holds.
  struct Case {
    int frames;
    uint64_t microseconds;  // from the start of the run
  } cases[] = {{1, 16666}, {3, 50000}, {60, 1000000}, {216000, 3600000000}};
  for (const Case& c : cases) {
    // A new clock for each row, since the expected times count from zero.
    backend->clock = platform::HeadlessClock{};
    for (int i = 0; i < c.frames; ++i) backend->PresentFrame(nullptr, 0);
    EXPECT_EQ(backend->clock.microseconds, c.microseconds) << c.frames << " frames";
  }
  // After a wait the frames count on from where the wait ended.
  backend->clock = platform::HeadlessClock{};
  WaitFixed(100000);
  // This present takes up whatever the wait left over, so the sixty that follow are measured from
  // one frame to another.
  backend->PresentFrame(nullptr, 0);
  const uint64_t afterWait = backend->clock.microseconds;
  for (int i = 0; i < 60; ++i) backend->PresentFrame(nullptr, 0);
  // Sixty frames make exactly one second even when the first does not fall on a whole multiple of
  // 1/60 s.
  EXPECT_EQ(backend->clock.microseconds - afterWait, 1000000u);
}

}  // namespace
