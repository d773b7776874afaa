// ZGFView on a real (virtual) X display through the SDL back end: the
// picture fills the screen pixel for pixel, Esc ends it with exit code 0.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "tests/scenario_xvfb/frame_on_screen.h"
#include "tests/scenario_xvfb/x_session.h"
#include "tools/zgf/zgf_writer.h"

namespace {

using scenario::Screenshot;
using scenario::XSession;

// Runs the viewer as a separate process and judges it from outside, by screenshots, its exit code,
// its trace and its printed output. The fixture owns a private X server, the child process and a
// scratch folder; the test spawns the viewer on that server, polls the screen until the picture
// matches, then types Escape. A second test needs no server and checks how the viewer fails
// without a display.
const std::string kViewer = std::string(TARVOLA_BUILD_DIR) + "/ZGFView";
const std::string kPicture = std::string(TARVOLA_DATA_DIR) + "/test.zgf";

class ViewerUnderX : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!scenario::OnPath("Xvfb") || !scenario::OnPath("xdotool") || !scenario::OnPath("import")) {
      GTEST_SKIP() << "Xvfb, xdotool or ImageMagick's import is not installed";
    }
    dir = (std::filesystem::temp_directory_path() / "tarvola-viewer-under-x").string() +
          std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    std::string error;
    // The screen has exactly the picture's size, so the frame is compared unscaled from the top
    // left corner.
    ASSERT_TRUE(scenario::StartXvfb(session, "640x480x24", error)) << error;
  }
  // Also runs after a skipped or failed SetUp, when dir may still be empty. The viewer goes before
  // its server, and the folder last, since the viewer's trace and output lie in it.
  void TearDown() override {
    scenario::Stop(viewer);
    scenario::StopXvfb(session);
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }

  XSession session;
  scenario::Child viewer;
  std::string dir;
};

TEST_F(ViewerUnderX, ShowsThePictureFullScreenUntilEsc) {
  zgf::Picture picture;
  std::string error;
  ASSERT_TRUE(zgf::Read(kPicture, picture, error)) << error;
  ASSERT_EQ(picture.width, 640);
  ASSERT_EQ(picture.height, 480);

  const std::string trace = dir + "/trace.json", output = dir + "/output.txt";
  viewer = scenario::Spawn({kViewer, "--trace", trace, kPicture},
                           {{"DISPLAY", session.display}, {"WAYLAND_DISPLAY", ""}}, output);
  ASSERT_GT(viewer.pid, 0);
  ASSERT_FALSE(scenario::WaitForWindow(session, "ZGF Viewer", scenario::kStartUpMs).empty())
      << "no window; the viewer said: " << scenario::ReadWholeFile(output);

  // The first frame follows the window shortly: look until it is there.
  Screenshot shot;
  // Starts as wholly wrong, so that a run without one usable screenshot cannot pass the check
  // after the loop.
  scenario::Difference difference{640 * 480, 255};
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < end) {
    if (scenario::TakeScreenshot(session, dir + "/screen.ppm", shot) && shot.width == 640 &&
        shot.height == 480) {
      difference = scenario::CompareFrame(shot, picture.pixels, {0, 0, 1});
      if (difference.pixels == 0) break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_EQ(shot.width, 640);
  ASSERT_EQ(shot.height, 480);
  EXPECT_EQ(difference.pixels, 0) << "largest channel difference " << difference.largest;

  ASSERT_TRUE(scenario::TypeKey(session, "Escape"));
  int exitCode = -1;
  ASSERT_TRUE(scenario::WaitForExit(viewer, 5000, exitCode)) << "Esc did not end the viewer";
  EXPECT_EQ(exitCode, 0);
  // Read only once the process has ended, as the exit event comes at the end of its run.
  const std::string log = scenario::ReadWholeFile(trace);
  EXPECT_NE(log.find("{\"event\":\"exit\""), std::string::npos) << log;
  EXPECT_EQ(log.find("messagebox"), std::string::npos) << log;
}

TEST(ViewerWithoutDisplay, SaysToUseHeadlessAndFails) {
  int exitCode = 0;
  // The shell gets the paths as $0 and $1, so they need no quoting of their own, and 2>&1 captures
  // error output too.
  const std::string said =
      scenario::RunCapture({"sh", "-c", "\"$0\" \"$1\" 2>&1", kViewer, kPicture},
                           {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, exitCode);
  EXPECT_NE(exitCode, 0);
  // Must come first: for an empty string, find gives npos and size() - 1 wraps to the same value,
  // so the next check would pass.
  ASSERT_FALSE(said.empty());
  // The first newline must also be the last character: "abc\n" has it at 3, which is 4 - 1.
  EXPECT_EQ(said.find('\n'), said.size() - 1) << "more than one line: " << said;
  EXPECT_NE(said.find("--headless"), std::string::npos) << said;
}

}  // namespace
