// The SDL back end's present on a real (virtual) X display, through both
// present paths: our own scaling into the window surface (what a machine
// without a graphics device gets) and the renderer's texture (forced here
// with SDL_RENDER_DRIVER=opengl). A frame that does not change is not drawn
// again, so everything that loses the window's picture must bring it back.
// Also --input and --trace on the SDL back end, beside real keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/scenario_xvfb/frame_on_screen.h"
#include "tests/scenario_xvfb/x_session.h"
#include "tools/zgf/zgf_writer.h"

namespace {

using scenario::Placement;

const std::string kViewer = std::string(TARVOLA_BUILD_DIR) + "/ZGFView";
const std::string kPicture = std::string(TARVOLA_DATA_DIR) + "/test.zgf";

// A screen where the window (twice the frame) and fullscreen (three times)
// put the picture in different places.
constexpr const char* kScreen = "1920x1440x24";
constexpr Placement kWindowed{320, 240, 2};
constexpr Placement kFullscreen{0, 0, 3};

struct PathCase {
  const char* name;
  const char* renderDriver;  // SDL_RENDER_DRIVER; empty: the back end's own choice
  const char* present;       // the path the trace must name
};

void PrintTo(const PathCase& path, std::ostream* out) { *out << path.name; }

class ViewerOnX : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!scenario::OnPath("Xvfb") || !scenario::OnPath("xdotool") || !scenario::OnPath("import")) {
      GTEST_SKIP() << "Xvfb, xdotool or ImageMagick's import is not installed";
    }
    dir = (std::filesystem::temp_directory_path() / "tarvola-sdl-present").string() +
          std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    zgf::Picture picture;
    std::string error;
    ASSERT_TRUE(zgf::Read(kPicture, picture, error)) << error;
    ASSERT_EQ(picture.width * picture.height, 640 * 480);
    frame = picture.pixels;
    ASSERT_TRUE(scenario::StartXvfb(session, kScreen, error)) << error;
  }
  void TearDown() override {
    scenario::Stop(viewer);
    scenario::StopXvfb(session);
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }

  // Starts the viewer on the test picture and, unless it is to end by itself
  // at once, waits for its window (a window that lives half a second can
  // come and go between two looks on a busy machine).
  enum class Lives { kUntilEnded, kBriefly };
  void StartViewer(std::vector<std::string> arguments, const std::string& renderDriver = "",
                   Lives lives = Lives::kUntilEnded) {
    std::vector<std::string> argv{kViewer, "--trace", TracePath()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    argv.push_back(kPicture);
    viewer = scenario::Spawn(argv,
                             {{"DISPLAY", session.display},
                              {"WAYLAND_DISPLAY", ""},
                              {"SDL_RENDER_DRIVER", renderDriver}},
                             dir + "/output.txt");
    ASSERT_GT(viewer.pid, 0);
    if (lives == Lives::kBriefly) return;
    window = scenario::WaitForWindow(session, "ZGF Viewer", scenario::kStartUpMs);
    ASSERT_FALSE(window.empty()) << "no window; the viewer said: " << Said();
  }

  void ExpectFrameAt(const Placement& placement, const std::string& when) {
    scenario::Difference difference;
    EXPECT_TRUE(scenario::WaitForFrame(session, dir + "/screen.ppm", frame, placement, true, 15000,
                                       difference))
        << when << ": " << difference.pixels << " pixels off (largest channel difference "
        << difference.largest << ")";
  }

  void ExpectExit(int timeoutMs) {
    int code = -1;
    ASSERT_TRUE(scenario::WaitForExit(viewer, timeoutMs, code)) << "the viewer did not end";
    EXPECT_EQ(code, 0) << Said();
  }

  std::string WriteScript(const std::string& text) {
    const std::string path = dir + "/input.txt";
    std::ofstream(path) << text;
    return path;
  }

  std::string TracePath() const { return dir + "/trace.json"; }
  std::string Trace() const { return scenario::ReadWholeFile(TracePath()); }
  std::string Said() const { return scenario::ReadWholeFile(dir + "/output.txt"); }

  scenario::XSession session;
  scenario::Child viewer;
  std::string dir, window;
  std::vector<uint16_t> frame;
};

class PresentPaths : public ViewerOnX, public ::testing::WithParamInterface<PathCase> {};

TEST_P(PresentPaths, AltEnterSwitchesAndTheStillPictureIsDrawnAgain) {
  StartViewer({"--window"}, GetParam().renderDriver);
  ExpectFrameAt(kWindowed, "in the window");
  // The picture never changes, so only the switch itself can redraw it.
  for (const auto& [placement, when] :
       {std::pair{kFullscreen, "after Alt+Enter"}, std::pair{kWindowed, "after Alt+Enter again"}}) {
    ASSERT_TRUE(scenario::TypeKey(session, "alt+Return"));
    ExpectFrameAt(placement, when);
  }
  const std::string trace = Trace();
  EXPECT_NE(trace.find(std::string("\"present\":\"") + GetParam().present + "\""),
            std::string::npos)
      << trace;
  // Alt+Enter belongs to the window: the viewer did not see an Enter.
  ASSERT_TRUE(scenario::TypeKey(session, "Escape"));
  ExpectExit(5000);
}

TEST_P(PresentPaths, HiddenAndShownWindowGetsItsPictureBack) {
  StartViewer({}, GetParam().renderDriver);
  ExpectFrameAt(kFullscreen, "fullscreen");
  ASSERT_TRUE(scenario::HideWindow(session, window));
  ASSERT_TRUE(scenario::ShowWindow(session, window));
  ExpectFrameAt(kFullscreen, "hidden and shown");
}

// What the viewer's process has mapped of OpenGL, by the libraries' names.
std::vector<std::string> MappedGlLibraries(pid_t pid) {
  std::vector<std::string> found;
  std::istringstream maps(scenario::ReadWholeFile("/proc/" + std::to_string(pid) + "/maps"));
  for (std::string line; std::getline(maps, line);) {
    for (const char* library : {"libGL", "libEGL", "libLLVM", "llvmpipe", "swrast_dri"}) {
      const size_t slash = line.rfind('/');
      if (slash != std::string::npos && line.find(library, slash) != std::string::npos &&
          std::find(found.begin(), found.end(), library) == found.end()) {
        found.push_back(library);
      }
    }
  }
  return found;
}

struct GlCase {
  const char* name;
  const char* renderDriver;
  bool glMapped;
};

void PrintTo(const GlCase& gl, std::ostream* out) { *out << gl.name; }

class OpenGlMapping : public ViewerOnX, public ::testing::WithParamInterface<GlCase> {};

// Xvfb has no graphics device: the program's own scaling needs no OpenGL,
// so Mesa's software rasteriser and LLVM are never loaded. A renderer asked
// for by name still is (which shows that the maps are read right).
TEST_P(OpenGlMapping, OnlyARendererAskedForLoadsOpenGl) {
  StartViewer({"--window"}, GetParam().renderDriver);
  ExpectFrameAt(kWindowed, "in the window");
  const std::vector<std::string> mapped = MappedGlLibraries(viewer.pid);
  std::string names;
  for (const std::string& library : mapped) names += library + " ";
  if (GetParam().glMapped) {
    EXPECT_NE(std::find(mapped.begin(), mapped.end(), "libGL"), mapped.end()) << names;
  } else {
    EXPECT_TRUE(mapped.empty()) << names;
  }
}

INSTANTIATE_TEST_SUITE_P(SdlBackEnd, OpenGlMapping,
                         ::testing::Values(GlCase{"OwnChoice", "", false},
                                           GlCase{"OpenGlAsked", "opengl", true}),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(SdlBackEnd, PresentPaths,
                         ::testing::Values(PathCase{"OwnScaling", "", "surface"},
                                           PathCase{"Texture", "opengl", "texture"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewerOnX, ScriptedKeyEndsTheViewerAtItsFrame) {
  StartViewer({"--input", WriteScript("45 Esc\n")}, "", Lives::kBriefly);
  ExpectExit(scenario::kStartUpMs);
  const std::string trace = Trace();
  EXPECT_NE(trace.find("{\"event\":\"window\""), std::string::npos) << trace;
  const std::string exitEvent = "{\"event\":\"exit\",\"frame\":";
  const size_t exit = trace.find(exitEvent);
  ASSERT_NE(exit, std::string::npos) << trace;
  const int frameOfExit = std::atoi(trace.c_str() + exit + exitEvent.size());
  EXPECT_GE(frameOfExit, 45) << trace;
  EXPECT_LE(frameOfExit, 47) << trace;
}

TEST_F(ViewerOnX, ScriptedCloseEndsTheViewer) {
  StartViewer({"--input", WriteScript("30 Close\n")}, "", Lives::kBriefly);
  ExpectExit(scenario::kStartUpMs);
  EXPECT_NE(Trace().find("{\"event\":\"window\""), std::string::npos) << Trace();
}

TEST_F(ViewerOnX, RealKeysWorkBesideAScript) {
  // The script holds Space for ever and presses Esc only far in the future.
  StartViewer({"--input", WriteScript("0-1000000 Space\n1000000 Esc\n")});
  ExpectFrameAt(kFullscreen, "with a script");
  // The player's own Space, pressed and let go, does not end the script's hold,
  // and the player's Esc ends the viewer.
  ASSERT_TRUE(scenario::TypeKey(session, "space"));
  ASSERT_TRUE(scenario::TypeKey(session, "Escape"));
  ExpectExit(5000);
}

}  // namespace
