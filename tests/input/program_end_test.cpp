// What ends a wait early besides the player: a request of the program end
// (the window's close button, a destroyed window, a fatal error, a stop
// signal) ends it at once; a quit message that is merely posted does not.
#include <gtest/gtest.h>

#include <memory>

#include "engine/display/errors.h"
#include "engine/input/waits.h"
#include "engine/platform/messages.h"
#include "tests/support/headless_fixture.h"

namespace {

using testing_support::HeadlessTest;

// Something happens on the window's side while a wait is under way, as a
// close event arrives with an event pump.
struct EventAtPumpBackend : platform::HeadlessBackend {
  int pumps = 0;
  int atPump = 0;
  void (*event)() = nullptr;
  void PumpEvents() override {
    HeadlessBackend::PumpEvents();
    if (++pumps == atPump && event) event();
  }
  void ShowMessageBox(const std::string&, const std::string&, platform::BoxIcon) override {}
};

class ProgramEndTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    waitConfig = WaitConfig{};
    events = std::make_unique<EventAtPumpBackend>();
    platform::StartWith(events.get(), platform::RunOptions{});
  }
  uint32_t Now() { return events->PeekMilliseconds(); }
  // Number of WM_CLOSE messages waiting (taken off the queue).
  int TakeCloseMessages() {
    int closes = 0;
    platform::Msg msg;
    while (platform::PeekMessage(msg, true) && msg.message != platform::WM_QUIT) {
      closes += msg.message == platform::WM_CLOSE;
    }
    return closes;
  }
  std::unique_ptr<EventAtPumpBackend> events;
};

constexpr uint64_t kTwentySeconds = 20000000;

TEST_F(ProgramEndTest, OnlyARequestedProgramEndCutsAHoldShort) {
  struct Case {
    const char* what;
    void (*event)();
    bool ends;
  } cases[] = {
      {"posted quit (a missing font)", [] { platform::PostQuitMessage(0); }, false},
      {"WM_CLOSE posted by the program", [] { platform::PostMessage(platform::WM_CLOSE); }, false},
      {"close button", platform::RequestWindowClose, true},
      {"window destroyed", platform::DestroyWindow, true},
      {"fatal error",
       [] { FatalError(nullptr, "Vireo Engine ERROR!\nLock the Back surface Failed!"); }, true},
      {"stop requested", platform::RequestProgramEnd, true},
  };
  for (const auto& c : cases) {
    for (const bool skippable : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (skippable ? ", skippable" : ", fixed"));
      platform::ResetMessages();
      events->pumps = 0;
      events->atPump = 100;  // 100 ms into the hold
      events->event = c.event;
      const uint32_t start = Now();
      if (skippable) {
        EXPECT_FALSE(WaitSkippable(kTwentySeconds)) << "an end request is not a skip";
      } else {
        WaitFixed(kTwentySeconds);
      }
      const uint32_t took = Now() - start;
      if (c.ends) {
        EXPECT_GE(took, 99u);
        EXPECT_LE(took, 102u);
      } else {
        EXPECT_GE(took, 20000u);
      }
    }
  }
}

TEST_F(ProgramEndTest, TheCloseButtonLeavesOneCloseMessageForTheWindow) {
  platform::RequestWindowClose();
  platform::RequestWindowClose();
  EXPECT_TRUE(platform::ProgramEndRequested());
  EXPECT_FALSE(platform::WindowDestroyed()) << "the window procedure has not seen it yet";
  EXPECT_EQ(TakeCloseMessages(), 1);
}

TEST_F(ProgramEndTest, AScriptedCloseActsAsTheCloseButtonOnItsFrames) {
  platform::InputScript script;
  std::string error;
  ASSERT_TRUE(platform::ParseInputScript("2 Space\n3-4 Close\n", script, error)) << error;
  events->script = script;
  events->appliedFrame = UINT64_MAX;
  const uint32_t start = Now();
  WaitFixed(1000000);  // frame 0: no close yet
  EXPECT_GE(Now() - start, 1000u);
  EXPECT_FALSE(platform::ProgramEndRequested());
  platform::RefreshDisplay();
  platform::RefreshDisplay();
  platform::RefreshDisplay();  // frame 3
  const uint32_t held = Now();
  WaitSkippable(kTwentySeconds);
  EXPECT_LE(Now() - held, 2u);
  EXPECT_TRUE(platform::ProgramEndRequested());
  platform::RefreshDisplay();  // frame 4 closes again: still one message
  EXPECT_EQ(TakeCloseMessages(), 1);
}

TEST_F(ProgramEndTest, CloseStandsAloneInAScriptRule) {
  platform::InputScript script;
  std::string error;
  EXPECT_FALSE(platform::ParseInputScript("5 Close Space\n", script, error));
  EXPECT_FALSE(platform::ParseInputScript("5 Space+Close\n", script, error));
  EXPECT_NE(error.find("line 1"), std::string::npos);
}

}  // namespace
