// Every screen ends at once when the program must end (window closed,
// signal, fatal error), and none draws with a released display.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/display/display.h"
#include "engine/display/errors.h"
#include "engine/display/window.h"
#include "engine/platform/content_path.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/platform/messages.h"
#include "game/frontend/config.h"
#include "game/frontend/opening.h"
#include "game/frontend/options_menu.h"
#include "game/frontend/title.h"
#include "game/frontend/top_menu.h"
#include "game/shell/run_game.h"

namespace {

namespace fs = std::filesystem;

// Asks for the program's end, or fails fatally, once a given number of
// frames has been shown.
struct EndingBackend : platform::HeadlessBackend {
  // No run reaches UINT64_MAX frames, so the backend ends or fails nothing until a test lowers one
  // of these two.
  uint64_t endAtFrame = UINT64_MAX;
  uint64_t fatalAtFrame = UINT64_MAX;
  std::vector<std::string> boxes;
  void PresentFrame(const uint16_t* pixels, int pitchBytes) override {
    HeadlessBackend::PresentFrame(pixels, pitchBytes);
    // The end is asked for again on every later frame (>=), while the fatal error below fires on
    // the exact frame (==), so frames after it can't raise a second box.
    if (platform::FrameCount() >= endAtFrame) platform::RequestProgramEnd();
    if (platform::FrameCount() == fatalAtFrame) {
      FatalError(nullptr, "Vireo Engine ERROR!\nLock the Back surface Failed!");
    }
  }
  void ShowMessageBox(const std::string& text, const std::string& caption,
                      platform::BoxIcon) override {
    // Keeps caption and text in one string split by '|', so a test can check which of the two a
    // phrase stands in.
    boxes.push_back(caption + "|" + text);
  }
};

class ScreensEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The backend goes in before the window and display are made, since both are created through
    // the platform. It is a member of the fixture, so it outlives TearDown.
    platform::StartWith(&backend, platform::RunOptions{});
    ResetDisplayState();
    platform::SetContentDir(TARVOLA_DATA_DIR);
    // The process id keeps test processes that run side by side out of each other's settings
    // folder.
    dir = fs::temp_directory_path() / ("tarvola-screens-" + std::to_string(::getpid()));
    SetConfigFolder(dir.string());
    window = CreateMainWindow("TARVOLA", "VIREOICON");
    ASSERT_EQ(InitDisplay(window), 1);
  }
  void TearDown() override {
    ResetDisplayState();
    platform::ResetMessages();
    SetConfigFolder("");
    fs::remove_all(dir);
  }

  EndingBackend backend;
  WindowHandle window = nullptr;
  fs::path dir;
};

// Gives screens with different parameters one call that needs only the window; the name is for
// failure messages.
struct Screen {
  const char* name;
  std::function<void(WindowHandle)> run;
};
const Screen kScreens[] = {
    {"opening", [](WindowHandle w) { PlayOpening(w, nullptr); }},
    {"title", [](WindowHandle w) { ShowTitle(w, nullptr); }},
    {"top menu", [](WindowHandle w) { RunTopMenu(w); }},
    {"options", [](WindowHandle w) { EXPECT_EQ(RunOptionsMenu(w), 0); }},
};

// The request is made once and holds for all four screens. The frame count is never set back in
// between, so 0 after the last screen covers the earlier ones too.
TEST_F(ScreensEndTest, AScreenStartedAfterTheRequestDrawsNothing) {
  platform::RequestProgramEnd();
  for (const auto& screen : kScreens) {
    screen.run(window);
    EXPECT_EQ(platform::FrameCount(), 0u) << screen.name;
  }
}

TEST_F(ScreensEndTest, AReleasedDisplayIsNotDrawnTo) {
  // No program end is requested here, so the screens have to stop on the state of the display
  // alone.
  ReleaseDisplay();  // what a fatal error leaves
  for (const auto& screen : kScreens) {
    screen.run(window);
    EXPECT_EQ(platform::FrameCount(), 0u) << screen.name;
  }
}

TEST_F(ScreensEndTest, ARunningScreenEndsAtTheNextFrame) {
  const uint64_t startAt[] = {5, 5, 5, 5};
  for (size_t i = 0; i < std::size(kScreens); ++i) {
    // Clears the end request left by the screen before; with it still set, the next screen would
    // draw nothing, as the first test shows. The frame count runs on, so each target is counted
    // from start: 5 for the first screen, then 10, 15 and 20.
    platform::ResetMessages();
    const uint64_t start = platform::FrameCount();
    backend.endAtFrame = start + startAt[i];
    kScreens[i].run(window);
    EXPECT_EQ(platform::FrameCount(), start + startAt[i]) << kScreens[i].name;
  }
}

TEST_F(ScreensEndTest, TheGameEndsThroughItsTeardownWithCodeZero) {
  backend.endAtFrame = 3;  // in the logo clip
  // Drops the display that SetUp prepared, so RunGame starts from a cleared state.
  ResetDisplayState();
  EXPECT_EQ(RunGame(nullptr), 0);
  EXPECT_FALSE(DisplayUsable()) << "the display was shut down";
  EXPECT_EQ(platform::FrameCount(), 3u) << "nothing drew after the logo clip";
}

TEST_F(ScreensEndTest, AFatalErrorShowsItsBoxThenTheGameEndsWithoutDrawingAgain) {
  backend.fatalAtFrame = 30;  // during the logo clip
  ResetDisplayState();
  EXPECT_EQ(RunGame(nullptr), 0);
  ASSERT_EQ(backend.boxes.size(), 1u);
  // rfind with position 0 is a starts-with test. It covers the whole caption, up to the '|', and
  // leaves the message text open.
  EXPECT_EQ(backend.boxes[0].rfind("VIREO Engine Library ERROR!|", 0), 0u) << backend.boxes[0];
  EXPECT_EQ(platform::FrameCount(), 30u);
}

}  // namespace
