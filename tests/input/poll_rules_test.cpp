// Script rules that name single polls: a key let go or pressed inside a
// wait, taps between two polls, and joystick readings by poll, on the
// headless back end's waits.
#include <gtest/gtest.h>

#include "engine/input/joystick.h"
#include "engine/input/keys.h"
#include "engine/input/waits.h"
#include "engine/platform/keyboard.h"
#include "tests/support/headless_fixture.h"

namespace {

using testing_support::HeadlessTest;

class PollRulesTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    input = InputState{};
    waitConfig = WaitConfig{};
  }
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

struct WaitCase {
  const char* name;
  const char* script;  // frame 2 holds two waits: fixed 100 ms, then skippable 1 s
  bool cut;
  uint32_t ms;  // virtual time the skippable wait took: a read to start, one a pass, one to end
};

class SkippableWaitAfterAFixedOne : public PollRulesTest,
                                    public ::testing::WithParamInterface<WaitCase> {};

TEST_P(SkippableWaitAfterAFixedOne, IsCutWhereTheRulesSay) {
  const WaitCase& c = GetParam();
  input.joystickEnabled = 1;
  UseScript(c.script);
  platform::RefreshDisplay();
  platform::RefreshDisplay();  // frame 2
  WaitFixed(100000);           // segment 1
  const uint32_t start = Now();
  const bool cut = WaitSkippable(1000000);  // segment 3
  EXPECT_EQ(cut, c.cut);
  EXPECT_EQ(Now() - start, c.ms);
}

INSTANTIATE_TEST_SUITE_P(Cases, SkippableWaitAfterAFixedOne,
                         ::testing::Values(
                             // A frame rule holds through every wait of its frame.
                             WaitCase{"FrameRule", "2 Space\n", true, 2},
                             // Let go in the fixed wait: the skippable one is never cut.
                             WaitCase{"LetGoInTheFixedWait", "2-2.1.50 Space\n", false, 1001},
                             // Held from the present, let go at the skippable wait's first pass.
                             WaitCase{"LetGoAtTheFirstPass", "2-2.3.1 Space\n", false, 1001},
                             // Pressed at its 300th pass, whatever the fixed wait took.
                             WaitCase{"PressedInside", "2.3.300-2.3.310 Space\n", true, 301},
                             // A lone poll holds for that poll.
                             WaitCase{"LonePoll", "2.3.42 Space\n", true, 43},
                             // Down and up before pass 300 looks: Space is not held there.
                             WaitCase{"TappedInside", "2.3.300-2.3.300 Space\n", false, 1001},
                             // Pressed in frame 1 and held on: cut at once in frame 2.
                             WaitCase{"FromTheFrameBefore", "1.0.0-3 Space\n", true, 2},
                             // The button word 1 cuts as Space does.
                             WaitCase{"JoystickButton", "2.3.7-2.3.9 joy 32768 32768 1\n", true,
                                      8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PollRulesTest, ATapBetweenTwoPollsIsSeenAsWentDownButNotHeld) {
  UseScript("1.0.3-1.0.3 Ctrl\n1.0.5-1.0.7 Enter\n");
  platform::RefreshDisplay();  // frame 1, poll 0
  for (int poll = 1; poll <= 3; ++poll) platform::PumpEvents();
  EXPECT_EQ(platform::GetAsyncKeyState(platform::VK_CONTROL), 1) << "went down, up again";
  EXPECT_EQ(platform::GetAsyncKeyState(platform::VK_CONTROL), 0);
  platform::PumpEvents();  // poll 4
  EXPECT_FALSE(KeyHeld(platform::VK_RETURN));
  platform::PumpEvents();  // poll 5
  EXPECT_TRUE(KeyHeld(platform::VK_RETURN));
  platform::PumpEvents();
  EXPECT_TRUE(KeyHeld(platform::VK_RETURN));
  platform::PumpEvents();  // poll 7: up again
  EXPECT_FALSE(KeyHeld(platform::VK_RETURN));
}

TEST_F(PollRulesTest, ARulePassedOverBetweenPollsStillPressesOnce) {
  // Polls 10 to 20 never come in frame 1: the press is seen at frame 2's.
  UseScript("1.0.10-1.0.20 Space\n");
  platform::RefreshDisplay();
  platform::PumpEvents();
  EXPECT_EQ(platform::GetAsyncKeyState(platform::VK_SPACE), 0);
  platform::RefreshDisplay();
  EXPECT_EQ(platform::GetAsyncKeyState(platform::VK_SPACE), 1);
}

TEST_F(PollRulesTest, JoystickReadingsChangeAtTheirPolls) {
  input.joystickEnabled = 1;
  UseScript("1-1.0.2 joy 0 0 0\n1.0.2-2 joy 65535 0 2\n");
  platform::RefreshDisplay();
  JoyInfo reading;
  ReadJoystick(0, reading);
  EXPECT_EQ(reading.wXpos, 0u);
  platform::PumpEvents();
  platform::PumpEvents();  // poll 2
  ReadJoystick(0, reading);
  EXPECT_EQ(reading.wXpos, 65535u);
  EXPECT_EQ(reading.wButtons, 2u);
}

}  // namespace
