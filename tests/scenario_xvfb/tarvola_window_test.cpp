// `tarvola` in a real (virtual) X window: closing the window or stopping
// the process ends it promptly and cleanly from every screen before the
// game; a held picture survives the window being hidden and shown; the
// player's keys work beside a script.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/scenario_xvfb/x_close_request.h"
#include "tests/scenario_xvfb/x_session.h"

namespace {

const std::string kGame = std::string(TARVOLA_BUILD_DIR) + "/tarvola";

// Scripts that bring the game to a screen (frames are presents so far).
constexpr const char* kToPrologue = "0-2 Space\n";  // past the logo clip
constexpr const char* kToTitle = "0-2 Esc+Space\n";
constexpr const char* kToTopMenu = "0-2 Esc+Space\n30 Space\n";
constexpr const char* kToOptions = "0-2 Esc+Space\n30 Space\n40 Down\n50 Down\n60 Enter\n";

class TarvolaOnX : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!scenario::OnPath("Xvfb") || !scenario::OnPath("xdotool") || !scenario::OnPath("import")) {
      GTEST_SKIP() << "Xvfb, xdotool or ImageMagick's import is not installed";
    }
    // One folder a test and process: parameterised names hold a slash.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name) c = c == '/' ? '-' : c;
    dir = (std::filesystem::temp_directory_path() / ("tarvola-window-" + name + "-")).string() +
          std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    std::string error;
    ASSERT_TRUE(scenario::StartXvfb(session, "1280x1024x24", error)) << error;
  }
  void TearDown() override {
    scenario::Stop(game);
    scenario::StopXvfb(session);
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }

  void StartGame(const std::string& script) {
    const std::string input = dir + "/input.txt";
    std::ofstream(input) << script;
    game = scenario::Spawn({kGame, "--window", "--config-dir", dir + "/config", "--trace",
                            TracePath(), "--input", input},
                           {{"DISPLAY", session.display}, {"WAYLAND_DISPLAY", ""}},
                           dir + "/output.txt");
    ASSERT_GT(game.pid, 0);
    window = scenario::WaitForWindow(session, "TARVOLA", scenario::kStartUpMs);
    ASSERT_FALSE(window.empty()) << "no window; the game said: " << Said();
  }

  // Waits until the trace says the game entered the screen.
  bool WaitForScreen(const std::string& screen, int timeoutMs) {
    const std::string event = "\"screen\":\"" + screen + "\"";
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
      if (Trace().find(event) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  // The waits that have ended since the prologue began.
  int WaitsSinceThePrologue() const {
    const std::string trace = Trace();
    size_t at = trace.find("\"screen\":\"prologue\"");
    int waits = 0;
    while (at != std::string::npos &&
           (at = trace.find("{\"event\":\"wait\"", at)) != std::string::npos) {
      ++waits;
      ++at;
    }
    return waits;
  }

  std::string TracePath() const { return dir + "/trace.json"; }
  std::string Trace() const { return scenario::ReadWholeFile(TracePath()); }
  std::string Said() const { return scenario::ReadWholeFile(dir + "/output.txt"); }

  scenario::XSession session;
  scenario::Child game;
  std::string dir, window;
};

enum class Closing { kWindowManager, kTerminate };

struct CloseCase {
  const char* name;
  const char* script;
  const char* screen;
  Closing how;
};

void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

class ClosingTarvola : public TarvolaOnX, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ClosingTarvola, EndsWithinASecondWithExitCodeZero) {
  const CloseCase& c = GetParam();
  StartGame(c.script);
  ASSERT_TRUE(WaitForScreen(c.screen, scenario::kStartUpMs)) << Trace() << Said();
  // Well inside the screen's own loop.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const auto asked = std::chrono::steady_clock::now();
  if (c.how == Closing::kWindowManager) {
    ASSERT_TRUE(scenario::SendCloseRequest(session, window));
  } else {
    ASSERT_EQ(::kill(game.pid, SIGTERM), 0);
  }
  int code = -1;
  const bool ended = scenario::WaitForExit(game, 1000, code);
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - asked)
                        .count();
  ASSERT_TRUE(ended) << "still running a second after the close; trace:\n" << Trace();
  EXPECT_EQ(code, 0) << Said();
  const std::string trace = Trace();
  // Through the teardown: display first, then sound, then the exit.
  const size_t display = trace.find("{\"event\":\"shutdown\"");
  const size_t sound = trace.find("\"part\":\"sound\"");
  const size_t exit = trace.find("{\"event\":\"exit\"");
  EXPECT_NE(display, std::string::npos) << trace;
  EXPECT_NE(sound, std::string::npos) << trace;
  EXPECT_NE(exit, std::string::npos) << trace;
  EXPECT_LT(display, sound);
  EXPECT_LT(sound, exit);
  EXPECT_EQ(trace.find("messagebox"), std::string::npos) << trace;
  RecordProperty("milliseconds", static_cast<int>(took));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ClosingTarvola,
    ::testing::Values(
        CloseCase{"PrologueCloseButton", kToPrologue, "prologue", Closing::kWindowManager},
        CloseCase{"PrologueSigterm", kToPrologue, "prologue", Closing::kTerminate},
        CloseCase{"TitleCloseButton", kToTitle, "title", Closing::kWindowManager},
        CloseCase{"TitleSigterm", kToTitle, "title", Closing::kTerminate},
        CloseCase{"TopMenuCloseButton", kToTopMenu, "top menu", Closing::kWindowManager},
        CloseCase{"TopMenuSigterm", kToTopMenu, "top menu", Closing::kTerminate},
        CloseCase{"OptionsCloseButton", kToOptions, "options", Closing::kWindowManager},
        CloseCase{"OptionsSigterm", kToOptions, "options", Closing::kTerminate}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TarvolaOnX, StoryPageHeldDuringItsHoldSurvivesTheWindowHiddenAndShown) {
  // Space skips the logo and the four credits' holds; the first story page's
  // 20-second hold (no presents at all) starts after frame 400.
  StartGame("0-400 Space\n");
  ASSERT_TRUE(WaitForScreen("prologue", scenario::kStartUpMs)) << Said();
  // The credits are over once their four holds have ended: a still screen
  // before that is a credit, not the page. A loaded machine may take long.
  const auto creditsEnd = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (WaitsSinceThePrologue() < 4 && std::chrono::steady_clock::now() < creditsEnd) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_GE(WaitsSinceThePrologue(), 4) << Trace();
  const std::string credits = Trace();
  EXPECT_EQ(credits.find("\"cut\":false"), std::string::npos) << "a credit was not skipped\n"
                                                              << credits;
  // The hold: the screen stays the same over three looks and is not black
  // (one still pair could be a fade stalled by a busy machine).
  scenario::Screenshot next;
  std::vector<uint8_t> previous;
  int stillLooks = 0;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (stillLooks < 2 && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_TRUE(scenario::TakeScreenshot(session, dir + "/screen.ppm", next));
    bool lit = false;
    for (uint8_t value : next.rgb) lit = lit || value > 40;
    stillLooks = lit && previous == next.rgb ? stillLooks + 1 : 0;
    previous = next.rgb;
  }
  ASSERT_EQ(stillLooks, 2) << "the story page never held still";
  ASSERT_EQ(Trace().find("\"us\":20000000"), std::string::npos) << "the hold ended before the look";
  ASSERT_TRUE(scenario::HideWindow(session, window));
  ASSERT_TRUE(scenario::ShowWindow(session, window));
  bool back = false;
  scenario::Screenshot after;
  const auto backBy = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!back && std::chrono::steady_clock::now() < backBy) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    back = scenario::TakeScreenshot(session, dir + "/screen.ppm", after) && after.rgb == next.rgb;
  }
  EXPECT_TRUE(back) << "the page did not come back";
  // Still in the hold: it had not ended when the page came back.
  EXPECT_EQ(Trace().find("\"us\":20000000"), std::string::npos) << Trace();
  // And the close button ends the hold and the game at once.
  ASSERT_TRUE(scenario::SendCloseRequest(session, window));
  int code = -1;
  ASSERT_TRUE(scenario::WaitForExit(game, 1000, code)) << "the hold outlived the close";
  EXPECT_EQ(code, 0) << Said();
}

TEST_F(TarvolaOnX, EndsWhenTheDisplayGoesAway) {
  // The X server ends under the running game (a session logged out): the
  // program must end too, not hang on a display that will never answer.
  StartGame(kToPrologue);
  ASSERT_TRUE(WaitForScreen("prologue", scenario::kStartUpMs)) << Trace() << Said();
  // Well inside the prologue's hold.
  std::this_thread::sleep_for(std::chrono::seconds(2));
  scenario::StopXvfb(session);
  int code = -1;
  EXPECT_TRUE(scenario::WaitForExit(game, 10000, code)) << "still running without its display";
}

TEST_F(TarvolaOnX, PlayersKeysWorkBesideTheScript) {
  // The script brings the top menu up; the player then opens the options.
  StartGame(kToTopMenu);
  ASSERT_TRUE(WaitForScreen("top menu", scenario::kStartUpMs)) << Said();
  for (const char* key : {"Down", "Down", "Return"}) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_TRUE(scenario::HoldKey(session, key, true));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(scenario::HoldKey(session, key, false));
  }
  EXPECT_TRUE(WaitForScreen("options", 15000)) << Trace();
}

}  // namespace
