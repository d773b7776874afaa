// The message queue as the screens see it through PumpOneMessage.
#include <gtest/gtest.h>

#include <csignal>

#include "engine/display/window.h"
#include "engine/platform/messages.h"
#include "tests/support/headless_fixture.h"

namespace {

using testing_support::HeadlessTest;

// Global because the window procedure is a plain function that knows no fixture; SetUp empties it
// for each test.
std::vector<uint32_t> dispatched;
int64_t RecordingProc(uint32_t message, uint64_t wParam, int64_t lParam) {
  // Recorded before the default handling, which for WM_CLOSE destroys the window and brings
  // WM_DESTROY back in here. That keeps the list in the order close, destroy.
  dispatched.push_back(message);
  return platform::DefWindowProc(message, wParam, lParam);
}

class MessagesTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    dispatched.clear();
    window = CreateMainWindow("TEST", "VIREOICON", RecordingProc);
  }
};

TEST_F(MessagesTest, QuitStaysInTheQueueForEveryLook) {
  EXPECT_EQ(PumpOneMessage(), PumpResult::kNone);
  platform::PostQuitMessage(0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(PumpOneMessage(), PumpResult::kQuit);
  platform::Msg msg;
  // PumpOneMessage reports the quit but leaves it queued; PeekMessage with true takes it out, so
  // the pump finds nothing afterwards.
  ASSERT_TRUE(platform::PeekMessage(msg, true));
  EXPECT_EQ(msg.message, platform::WM_QUIT);
  EXPECT_EQ(PumpOneMessage(), PumpResult::kNone);
}

TEST_F(MessagesTest, OrdinaryMessagesAreDispatchedOneACall) {
  platform::PostMessage(platform::WM_KEYDOWN, 0x41);
  platform::PostMessage(platform::WM_KEYUP, 0x41);
  EXPECT_EQ(PumpOneMessage(), PumpResult::kDispatched);
  EXPECT_EQ(dispatched, std::vector<uint32_t>{platform::WM_KEYDOWN});
  EXPECT_EQ(PumpOneMessage(), PumpResult::kDispatched);
  EXPECT_EQ(PumpOneMessage(), PumpResult::kNone);
  EXPECT_EQ(dispatched.size(), 2u);
}

TEST_F(MessagesTest, PostedMessagesComeBeforeTheQuitMessage) {
  platform::PostQuitMessage(3);
  platform::PostMessage(platform::WM_KEYDOWN, 0x20);
  EXPECT_EQ(PumpOneMessage(), PumpResult::kDispatched);
  EXPECT_EQ(PumpOneMessage(), PumpResult::kQuit);
  platform::Msg msg;
  // GetMessage returns false for the quit message but still fills msg, with the exit code 3 in
  // wParam.
  EXPECT_FALSE(platform::GetMessage(msg));
  EXPECT_EQ(msg.wParam, 3u);
}

TEST_F(MessagesTest, CloseDestroysTheWindowOnce) {
  platform::PostMessage(platform::WM_CLOSE);
  platform::PostMessage(platform::WM_CLOSE);
  PumpOneMessage();
  PumpOneMessage();
  EXPECT_EQ(std::count(dispatched.begin(), dispatched.end(), platform::WM_DESTROY), 1);
  EXPECT_TRUE(platform::WindowDestroyed());
  EXPECT_TRUE(platform::QuitRequested());
  EXPECT_TRUE(platform::ProgramEndRequested()) << "without its window the program ends";
}

TEST_F(MessagesTest, AStopSignalEndsTheProgramAndClosesTheWindow) {
  platform::CatchStopSignals();
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    // The first signal's pass ends with its window destroyed; the reset lets the second signal
    // close a window again.
    platform::ResetMessages();
    dispatched.clear();
    std::raise(signal);
    EXPECT_TRUE(platform::ProgramEndRequested());
    platform::PumpEvents();
    // The second pump must not post another close for the same signal.
    platform::PumpEvents();
    EXPECT_EQ(PumpOneMessage(), PumpResult::kDispatched);
    EXPECT_EQ(dispatched, (std::vector<uint32_t>{platform::WM_CLOSE, platform::WM_DESTROY}));
    EXPECT_EQ(PumpOneMessage(), PumpResult::kNone) << "one close for the signal";
  }
  // Clears the end request and puts the default signal handling back, so that a later stop signal
  // ends the test program itself.
  platform::ResetMessages();
  std::signal(SIGTERM, SIG_DFL);
  std::signal(SIGINT, SIG_DFL);
}

}  // namespace
