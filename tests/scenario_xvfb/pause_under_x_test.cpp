// The pause in a real (virtual) X window: another window taking the
// keyboard pauses the game in the lobby and giving it back goes on, unless
// settings.txt says pause_on_focus_loss = off; the pause key does the same
// from the keyboard.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/scenario_xvfb/x_session.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/trace_lines.h"

namespace {

namespace fs = std::filesystem;

const std::string kGame = std::string(TARVOLA_BUILD_DIR) + "/tarvola";
const std::string kViewer = std::string(TARVOLA_BUILD_DIR) + "/ZGFView";

class PauseOnX : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!scenario::OnPath("Xvfb") || !scenario::OnPath("xdotool")) {
      GTEST_SKIP() << "Xvfb or xdotool is not installed";
    }
    dir = testing_support::MakeScratchFolder("pause-x");
    std::string error;
    ASSERT_TRUE(scenario::StartXvfb(session, "1280x1024x24", error)) << error;
  }
  void TearDown() override {
    // Both clients are stopped before the X server they are connected to. A test that never opens
    // the viewer still passes other here, with its initial pid of -1.
    scenario::Stop(game);
    scenario::Stop(other);
    scenario::StopXvfb(session);
    // TearDown also runs when SetUp skips, and dir is then still empty. After a failure the folder
    // stays, so that trace.jsonl and game.out can be read.
    if (!HasFailure() && !dir.empty()) fs::remove_all(dir);
  }

  // The game in a window, through the menus by script into the hotel lobby.
  void StartInTheLobby(const std::string& settings) {
    const std::string config = dir + "/config";
    fs::create_directories(config);
    std::ofstream(config + "/settings.txt") << settings;
    // The numbers are frames: Esc and Space held over frames 0 to 2 get through the clips, Space
    // at 30 leaves the title, and Enter at 40 takes the top menu's first item.
    std::ofstream(dir + "/input.txt") << "0-2 Esc+Space\n30 Space\n40 Enter\n";
    // The empty WAYLAND_DISPLAY removes the variable from the child's environment, so a Wayland
    // desktop running the tests cannot draw the window away from the virtual X server.
    game =
        scenario::Spawn({kGame, "--window", "--data", TARVOLA_DATA_DIR, "--config-dir", config,
                         "--trace", Trace(), "--input", dir + "/input.txt"},
                        {{"DISPLAY", session.display}, {"WAYLAND_DISPLAY", ""}}, dir + "/game.out");
    ASSERT_GT(game.pid, 0);
    gameWindow = scenario::WaitForWindow(session, "TARVOLA", scenario::kStartUpMs);
    ASSERT_FALSE(gameWindow.empty());
    ASSERT_TRUE(TraceHas("\"scene\":1", scenario::kStartUpMs)) << Log();
    // The game has to hold the keyboard first, or the other window taking it later would be no
    // loss of focus.
    ASSERT_TRUE(scenario::FocusWindow(session, gameWindow));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }

  // Another program's window, which then takes the keyboard.
  void AnotherWindowTakesTheKeyboard() {
    other = scenario::Spawn({kViewer, "--window", std::string(TARVOLA_DATA_DIR) + "/test.zgf"},
                            {{"DISPLAY", session.display}, {"WAYLAND_DISPLAY", ""}}, "");
    const std::string window = scenario::WaitForWindow(session, "ZGF Viewer", scenario::kStartUpMs);
    ASSERT_FALSE(window.empty());
    ASSERT_TRUE(scenario::FocusWindow(session, window));
  }

  std::string Trace() const { return dir + "/trace.jsonl"; }
  std::string Log() const { return scenario::ReadWholeFile(Trace()); }
  // Each pass searches the whole trace from its start, so a line written before the call counts as
  // well. Wait only for text that an earlier step cannot have produced.
  bool TraceHas(const std::string& text, int timeoutMs) const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
      if (Log().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

  scenario::XSession session;
  scenario::Child game, other;
  std::string dir, gameWindow;
};

TEST_F(PauseOnX, AnotherWindowTakingTheKeyboardPausesAndGivingItBackGoesOn) {
  StartInTheLobby("");
  AnotherWindowTakesTheKeyboard();
  ASSERT_TRUE(TraceHas("\"event\":\"pause\",", 10000)) << Log();
  EXPECT_TRUE(TraceHas("\"op\":\"on\",\"reason\":\"focus\"", 1000)) << Log();
  // Paused for as long as the other window has the keyboard.
  std::this_thread::sleep_for(std::chrono::milliseconds(1000));
  // The trace only grows, so finding no "off" in it after the second's wait shows that the pause
  // was never lifted in between.
  EXPECT_EQ(Log().find("\"op\":\"off\""), std::string::npos) << Log();
  ASSERT_TRUE(scenario::FocusWindow(session, gameWindow));
  EXPECT_TRUE(TraceHas("\"op\":\"off\",\"reason\":\"focus\"", 10000)) << Log();
}

TEST_F(PauseOnX, WithPauseOnFocusLossOffTheGameGoesOnBehindAnotherWindow) {
  StartInTheLobby("pause_on_focus_loss = off\n");
  AnotherWindowTakesTheKeyboard();
  // An event that must not come cannot be polled for, so the test gives it a fixed time to appear
  // and then searches the whole trace.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  EXPECT_EQ(Log().find("\"event\":\"pause\""), std::string::npos) << Log();
}

TEST_F(PauseOnX, ThePauseKeyPausesAndGoesOn) {
  StartInTheLobby("");
  ASSERT_TRUE(scenario::TypeKey(session, "p"));
  // The reason field tells this pause from one caused by losing the keyboard, which would read
  // "focus".
  ASSERT_TRUE(TraceHas("\"op\":\"on\",\"reason\":\"key\"", 10000)) << Log();
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  // The pause is lifted with a different key from the one that began it, so both p and Pause are
  // covered.
  ASSERT_TRUE(scenario::TypeKey(session, "Pause"));
  EXPECT_TRUE(TraceHas("\"op\":\"off\",\"reason\":\"key\"", 10000)) << Log();
}

}  // namespace
