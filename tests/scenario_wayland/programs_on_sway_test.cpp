// The game programs and the viewer on a real Wayland compositor (sway,
// headless): they start, show the same picture as a headless run of that
// frame, are the desktop entry's app, take keys from the compositor's
// keyboard, switch with Alt+Enter, and end with exit code 0 on the
// compositor's close request. Then the same session with its X server, as a
// GNOME session offers: the programs take the X path and work there.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/scenario_wayland/sway_session.h"
#include "tests/scenario_xvfb/frame_on_screen.h"
#include "tests/support/desktop_entry.h"
#include "tests/support/png_pixels.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/trace_lines.h"
#include "tools/zgf/zgf_writer.h"

namespace {

using scenario::Placement;

const std::string kViewer = std::string(TARVOLA_BUILD_DIR) + "/ZGFView";
const std::string kPicture = std::string(TARVOLA_DATA_DIR) + "/test.zgf";

// The top menu holds still until a key: one frame to compare. (The logo
// cut, the prologue left by Esc once its first fade has begun, the opening
// clip and the title cut: the same frames in both builds.)
constexpr const char* kToTopMenu = "0-2 Space\n45-60 Esc\n100 Space\n110 Space\n";
constexpr int kTopMenuFrame = 200;
// A 640 x 480 frame on the 1920 x 1080 output, fullscreen: twice, centred.
constexpr Placement kOnOutput{320, 60, 2};

std::vector<std::string> GamePrograms() {
  std::vector<std::string> programs{"tarvola"};
  if (std::filesystem::exists(std::string(TARVOLA_BUILD_DIR) + "/tarvola-stream")) {
    programs.push_back("tarvola-stream");
  }
  return programs;
}

class OnSway : public ::testing::Test {
 protected:
  void SetUpSession(bool xwayland) {
    for (const char* tool : {"sway", "swaymsg", "wtype", "grim", "setpriv"}) {
      if (!scenario::OnPath(tool)) GTEST_SKIP() << tool << " is not installed";
    }
    if (xwayland && !scenario::OnPath("Xwayland")) GTEST_SKIP() << "Xwayland is not installed";
    dir = testing_support::MakeScratchFolder("sway");
    std::string error;
    ASSERT_TRUE(scenario::StartSway(session, xwayland, error)) << error;
  }
  void TearDown() override {
    scenario::Stop(program);
    scenario::StopSway(session);
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }

  void Start(const std::string& path, std::vector<std::string> arguments) {
    std::vector<std::string> argv{path, "--trace", TracePath()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    program = scenario::SpawnInSession(session, argv, {}, dir + "/output.txt");
    ASSERT_GT(program.pid, 0);
  }
  void StartGame(const std::string& name, const std::string& script) {
    std::vector<std::string> arguments{"--config-dir", session.dir + "/config"};
    if (!script.empty()) {
      std::ofstream(dir + "/input.txt") << script;
      arguments.insert(arguments.end(), {"--input", dir + "/input.txt"});
    }
    Start(std::string(TARVOLA_BUILD_DIR) + "/" + name, arguments);
  }

  // The top menu as a headless run of the same program draws it (after
  // more of a script, when given).
  std::vector<uint16_t> HeadlessTopMenu(const std::string& name, const std::string& more = "") {
    std::ofstream(dir + "/menu.txt") << kToTopMenu << more;
    int code = -1;
    scenario::RunCapture(
        {std::string(TARVOLA_BUILD_DIR) + "/" + name, "--headless", "--config-dir",
         dir + "/headless", "--input", dir + "/menu.txt", "--snap", std::to_string(kTopMenuFrame),
         "--snap-dir", dir + "/snaps", "--max-frames", std::to_string(kTopMenuFrame)},
        {}, code);
    EXPECT_EQ(code, 0) << "the headless run of " << name;
    int width = 0, height = 0;
    auto frame = testing_support::ReadPngAsRgb565(dir + "/snaps/frame-000200.png", width, height);
    EXPECT_EQ(width * height, 640 * 480);
    return frame;
  }

  bool WaitForTrace(const std::string& text, int timeoutMs) const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
      if (Trace().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  // Screenshots until the frame shows at the placement, with black around it
  // when the window covers the output.
  void ExpectFrameOnOutput(const std::vector<uint16_t>& frame, const std::string& when,
                           bool barsBlack = true) {
    scenario::Difference difference{640 * 480, 255};
    int lit = -1;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < end) {
      scenario::Screenshot shot;
      if (scenario::TakeScreenshot(session, shot) && shot.width == 1920 && shot.height == 1080) {
        difference = scenario::CompareFrame(shot, frame, kOnOutput);
        lit = scenario::LitOutside(shot, kOnOutput);
        if (difference.pixels == 0 && (lit == 0 || !barsBlack)) return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ADD_FAILURE() << when << ": " << difference.pixels << " pixels off (largest channel difference "
                  << difference.largest << "), " << lit << " lit outside";
  }

  scenario::View WaitForFullscreen(const std::string& id, int mode) {
    scenario::View view;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
      view = scenario::FindView(session, id);
      if (view.found && view.fullscreenMode == mode) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return view;
  }

  // The compositor's close request for the window, then the program's end.
  void CloseAndExpectCleanExit(const std::string& criteria) {
    int code = -1;
    scenario::RunInSession(session, {"swaymsg", criteria + " kill"}, code);
    ASSERT_EQ(code, 0) << "swaymsg " << criteria << " kill";
    ExpectExitCodeZero();
    const auto lines = testing_support::ReadTraceLines(TracePath());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().event, "exit") << Trace();
    EXPECT_EQ(lines.back().Number("code"), 0);
    EXPECT_EQ(lines.back().Field("reason"), "") << "not a close: " << lines.back().text;
  }

  void ExpectExitCodeZero() {
    int exitCode = -1;
    ASSERT_TRUE(scenario::WaitForExit(program, 10000, exitCode)) << "still running\n" << Trace();
    EXPECT_EQ(exitCode, 0) << Said();
  }

  static int ThreadsNamed(pid_t pid, const std::string& prefix) {
    int count = 0;
    std::error_code error;
    for (const auto& task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
      if (scenario::ReadWholeFile(task.path().string() + "/comm").rfind(prefix, 0) == 0) ++count;
    }
    return count;
  }

  testing_support::TraceLine WindowEvent() const {
    for (const auto& line : testing_support::ReadTraceLines(TracePath())) {
      if (line.event == "window") return line;
    }
    return {};
  }

  std::string TracePath() const { return session.dir + "/trace.json"; }
  std::string Trace() const { return scenario::ReadWholeFile(TracePath()); }
  std::string Said() const { return scenario::ReadWholeFile(dir + "/output.txt"); }

  scenario::SwaySession session;
  scenario::Child program;
  std::string dir;
};

class GameOnWayland : public OnSway, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override { SetUpSession(false); }
};

TEST_P(GameOnWayland, ShowsItsFrameAsTheDesktopEntrysAppAndEndsOnTheCloseRequest) {
  const std::vector<uint16_t> topMenu = HeadlessTopMenu(GetParam());
  StartGame(GetParam(), kToTopMenu);
  const std::string appId = testing_support::DesktopEntryId();
  const scenario::View view = scenario::WaitForFocusedView(session, appId, scenario::kStartUpMs);
  ASSERT_TRUE(view.found) << "no window with app_id " << appId << "; the game said: " << Said();
  EXPECT_EQ(view.shell, "xdg_shell");
  EXPECT_EQ(view.fullscreenMode, 1);
  ASSERT_TRUE(WaitForTrace("\"screen\":\"top menu\"", scenario::kStartUpMs)) << Trace() << Said();
  ExpectFrameOnOutput(topMenu, "the top menu");
  const auto window = WindowEvent();
  EXPECT_EQ(window.Field("driver"), "wayland") << window.text;
  // Without a graphics device the program scales the frame itself and makes
  // no renderer (SDL still opens EGL for every Wayland window, but no GL
  // context ever starts llvmpipe's rasteriser threads); with one, the
  // renderer's texture.
  const bool device = scenario::SessionHasRenderNode(session);
  EXPECT_EQ(window.Field("present"), device ? "texture" : "surface") << window.text;
  if (!device) {
    EXPECT_EQ(window.Field("reason"), "no graphics device") << window.text;
    EXPECT_EQ(ThreadsNamed(program.pid, "llvmpipe"), 0) << "a renderer was made";
  }
  CloseAndExpectCleanExit("[app_id=" + appId + "]");
}

TEST_P(GameOnWayland, AltEnterLeavesFullscreenAndComesBackWithItsPicture) {
  const std::vector<uint16_t> topMenu = HeadlessTopMenu(GetParam());
  StartGame(GetParam(), kToTopMenu);
  const std::string appId = testing_support::DesktopEntryId();
  ASSERT_TRUE(scenario::WaitForFocusedView(session, appId, scenario::kStartUpMs).found) << Said();
  ASSERT_TRUE(WaitForTrace("\"screen\":\"top menu\"", scenario::kStartUpMs)) << Trace() << Said();
  ExpectFrameOnOutput(topMenu, "fullscreen");
  for (const int mode : {0, 1}) {
    ASSERT_TRUE(scenario::TypeKeys(
        session, {"-M", "alt", "-P", "Return", "-s", "100", "-p", "Return", "-m", "alt"}));
    const scenario::View view = WaitForFullscreen(appId, mode);
    EXPECT_EQ(view.fullscreenMode, mode) << "after Alt+Enter";
    // Windowed it is twice the frame, centred by sway: the frame stays where
    // it was on the output and must be drawn again into the new buffer size.
    ExpectFrameOnOutput(topMenu, mode ? "back in fullscreen" : "windowed", mode == 1);
  }
  // Alt+Enter is the window's: the menu never saw an Enter (it would have
  // started the game).
  EXPECT_EQ(Trace().find("\"event\":\"scene\""), std::string::npos) << Trace();
  CloseAndExpectCleanExit("[app_id=" + appId + "]");
}

TEST_P(GameOnWayland, AMenuCursorMovedIsDrawnAsAHeadlessRunDrawsIt) {
  // Only the rows the cursor leaves and reaches change: what the window's
  // buffers hold of the frames before must not show through.
  const std::string move = "150 Down\n";
  const std::vector<uint16_t> moved = HeadlessTopMenu(GetParam(), move);
  StartGame(GetParam(), std::string(kToTopMenu) + move);
  ASSERT_TRUE(
      scenario::WaitForFocusedView(session, testing_support::DesktopEntryId(), scenario::kStartUpMs)
          .found)
      << Said();
  ASSERT_TRUE(WaitForTrace("\"screen\":\"top menu\"", scenario::kStartUpMs)) << Trace() << Said();
  ExpectFrameOnOutput(moved, "the cursor on the second item");
}

TEST_P(GameOnWayland, SpaceFromTheKeyboardSkipsTheLogoRightAfterTheWindowTakesFocus) {
  StartGame(GetParam(), "");
  ASSERT_TRUE(
      scenario::WaitForFocusedView(session, testing_support::DesktopEntryId(), scenario::kStartUpMs)
          .found)
      << Said();
  ASSERT_TRUE(scenario::TypeKeys(session, {"-P", "space", "-s", "200", "-p", "space"}));
  ASSERT_TRUE(WaitForTrace("\"screen\":\"prologue\"", 10000)) << "the logo was not skipped\n"
                                                              << Trace();
  EXPECT_NE(Trace().find("\"cut\":true"), std::string::npos) << Trace();
}

TEST_P(GameOnWayland, EndsWithExitCodeZeroAfterMaxFrames) {
  Start(std::string(TARVOLA_BUILD_DIR) + "/" + GetParam(),
        {"--config-dir", session.dir + "/config", "--max-frames", "60"});
  ExpectExitCodeZero();
  const auto lines = testing_support::ReadTraceLines(TracePath());
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().Field("reason"), "max-frames") << Trace();
  EXPECT_EQ(lines.back().Number("frame"), 60);
}

INSTANTIATE_TEST_SUITE_P(Programs, GameOnWayland, ::testing::ValuesIn(GamePrograms()),
                         [](const auto& info) {
                           std::string name = info.param;
                           for (char& c : name) c = c == '-' ? '_' : c;
                           return name;
                         });

class ViewerOnWayland : public OnSway {
 protected:
  void SetUp() override { SetUpSession(false); }
};

TEST_F(ViewerOnWayland, ShowsItsPictureAsItsOwnAppAndEndsOnEsc) {
  zgf::Picture picture;
  std::string error;
  ASSERT_TRUE(zgf::Read(kPicture, picture, error)) << error;
  Start(kViewer, {kPicture});
  // No desktop entry of its own: named for the program, not the game's.
  ASSERT_TRUE(scenario::WaitForFocusedView(session, "ZGFView", scenario::kStartUpMs).found)
      << Said();
  ExpectFrameOnOutput(picture.pixels, "the viewer's picture");
  ASSERT_TRUE(scenario::TypeKeys(session, {"-P", "Escape", "-s", "100", "-p", "Escape"}));
  ExpectExitCodeZero();
}

class GameOnXWayland : public OnSway, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override { SetUpSession(true); }
};

TEST_P(GameOnXWayland, TakesTheXPathAndWorksThere) {
  const std::vector<uint16_t> topMenu = HeadlessTopMenu(GetParam());
  StartGame(GetParam(), kToTopMenu);
  const std::string wmClass = testing_support::DesktopEntryValue("StartupWMClass");
  ASSERT_FALSE(wmClass.empty());
  const scenario::View view = scenario::WaitForFocusedView(session, wmClass, scenario::kStartUpMs);
  ASSERT_TRUE(view.found) << "no X window of class " << wmClass << "; the game said: " << Said();
  EXPECT_EQ(view.shell, "xwayland");
  ASSERT_TRUE(WaitForTrace("\"screen\":\"top menu\"", scenario::kStartUpMs)) << Trace() << Said();
  ExpectFrameOnOutput(topMenu, "the top menu through XWayland");
  const auto window = WindowEvent();
  EXPECT_EQ(window.Field("driver"), "x11") << window.text;
  if (!scenario::SessionHasRenderNode(session)) {
    EXPECT_EQ(window.Field("present"), "surface") << window.text;
  }
  CloseAndExpectCleanExit("[class=" + wmClass + "]");
}

INSTANTIATE_TEST_SUITE_P(Programs, GameOnXWayland, ::testing::ValuesIn(GamePrograms()),
                         [](const auto& info) {
                           std::string name = info.param;
                           for (char& c : name) c = c == '-' ? '_' : c;
                           return name;
                         });

}  // namespace
