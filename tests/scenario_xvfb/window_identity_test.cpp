// The windows as an X desktop sees them: the game's windows carry the
// class their launcher names (the desktop entry's StartupWMClass) and the
// game's icon; the viewer's is named for itself and has none. And keys held
// from the moment the window has the focus reach the game at once.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/scenario_xvfb/x_session.h"
#include "tests/support/desktop_entry.h"
#include "tests/support/scratch_folder.h"

namespace {

class OnX : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool", "xprop"}) {
      if (!scenario::OnPath(tool)) GTEST_SKIP() << tool << " is not installed";
    }
    dir = testing_support::MakeScratchFolder("window-identity");
    std::string error;
    ASSERT_TRUE(scenario::StartXvfb(session, "1280x1024x24", error)) << error;
  }
  void TearDown() override {
    scenario::Stop(program);
    scenario::StopXvfb(session);
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }

  void Start(const std::string& name, std::vector<std::string> arguments,
             const std::string& windowName) {
    std::vector<std::string> argv{std::string(TARVOLA_BUILD_DIR) + "/" + name, "--window",
                                  "--trace", dir + "/trace.json"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    program = scenario::Spawn(argv, {{"DISPLAY", session.display}, {"WAYLAND_DISPLAY", ""}},
                              dir + "/output.txt");
    ASSERT_GT(program.pid, 0);
    window = scenario::WaitForWindow(session, windowName, scenario::kStartUpMs);
    ASSERT_FALSE(window.empty()) << "no window; it said: " << Said();
  }

  std::string Property(const std::string& name) {
    int code = -1;
    const std::string value =
        scenario::RunCapture({"xprop", "-id", window, name}, {{"DISPLAY", session.display}}, code);
    return value.substr(0, value.find('\n'));
  }

  bool WaitForFocus(int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
      int code = -1;
      const std::string focus =
          scenario::RunCapture({"xdotool", "getwindowfocus"}, {{"DISPLAY", session.display}}, code);
      if (code == 0 && focus.substr(0, focus.find('\n')) == window) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

  bool WaitForTrace(const std::string& text, int timeoutMs) const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
      if (Trace().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

  std::string Trace() const { return scenario::ReadWholeFile(dir + "/trace.json"); }
  std::string Said() const { return scenario::ReadWholeFile(dir + "/output.txt"); }

  scenario::XSession session;
  scenario::Child program;
  std::string dir, window;
};

struct IdentityCase {
  const char* program;
  const char* windowName;
  bool gameWindow;  // the desktop entry's class and the game's icon; else its own, no icon
};

void PrintTo(const IdentityCase& c, std::ostream* out) { *out << c.program; }

class WindowIdentity : public OnX, public ::testing::WithParamInterface<IdentityCase> {};

TEST_P(WindowIdentity, MatchesItsLauncher) {
  const IdentityCase& c = GetParam();
  if (!std::filesystem::exists(std::string(TARVOLA_BUILD_DIR) + "/" + c.program)) {
    GTEST_SKIP() << c.program << " is not built";
  }
  std::vector<std::string> arguments{"--config-dir", dir + "/config"};
  if (!c.gameWindow) arguments = {std::string(TARVOLA_DATA_DIR) + "/test.zgf"};
  Start(c.program, arguments, c.windowName);
  const std::string wmClass =
      c.gameWindow ? testing_support::DesktopEntryValue("StartupWMClass") : c.program;
  ASSERT_FALSE(wmClass.empty()) << "the desktop entry has no StartupWMClass";
  EXPECT_EQ(Property("WM_CLASS"), "WM_CLASS(STRING) = \"" + wmClass + "\", \"" + wmClass + "\"");
  const std::string icon = Property("_NET_WM_ICON");
  if (c.gameWindow) {
    // The content's 64 px icon, as a window manager reads it.
    EXPECT_NE(icon.find("Icon (64 x 64)"), std::string::npos) << icon;
  } else {
    EXPECT_NE(icon.find("not found"), std::string::npos) << icon;
  }
  EXPECT_EQ(Said().find("icon"), std::string::npos) << Said();
}

INSTANTIATE_TEST_SUITE_P(Programs, WindowIdentity,
                         ::testing::Values(IdentityCase{"tarvola", "TARVOLA", true},
                                           IdentityCase{"tarvola-stream", "TARVOLA", true},
                                           IdentityCase{"ZGFView", "ZGF Viewer", false}),
                         [](const auto& info) {
                           std::string name = info.param.program;
                           for (char& c : name) c = c == '-' ? '_' : c;
                           return name;
                         });

struct StartKeyCase {
  const char* name;
  const char* script;      // brings the game to the screen; empty: none
  const char* screen;      // the screen the key is held on
  const char* key;         // xdotool's name
  const char* afterwards;  // the screen the key leads to
};

void PrintTo(const StartKeyCase& c, std::ostream* out) { *out << c.name; }

class KeysAtTheStart : public OnX, public ::testing::WithParamInterface<StartKeyCase> {};

TEST_P(KeysAtTheStart, AKeyHeldOnceTheWindowHasTheFocusReachesTheGame) {
  const StartKeyCase& c = GetParam();
  std::vector<std::string> arguments{"--config-dir", dir + "/config"};
  if (*c.script) {
    std::ofstream(dir + "/input.txt") << c.script;
    arguments.insert(arguments.end(), {"--input", dir + "/input.txt"});
  }
  Start("tarvola", arguments, "TARVOLA");
  ASSERT_TRUE(WaitForFocus(scenario::kStartUpMs)) << "the window never took the focus";
  ASSERT_TRUE(WaitForTrace(std::string("\"screen\":\"") + c.screen + "\"", scenario::kStartUpMs))
      << Trace();
  // At once, and held for a few frames: a key the player presses, not a tap
  // shorter than a frame (which screens that read a key as held may miss).
  ASSERT_TRUE(scenario::HoldKey(session, c.key, true));
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  ASSERT_TRUE(scenario::HoldKey(session, c.key, false));
  EXPECT_TRUE(WaitForTrace(std::string("\"screen\":\"") + c.afterwards + "\"", 5000))
      << c.key << " on the " << c.screen << " did nothing\n"
      << Trace();
}

INSTANTIATE_TEST_SUITE_P(Screens, KeysAtTheStart,
                         ::testing::Values(StartKeyCase{"SpaceOnTheLogo", "", "logo", "space",
                                                        "prologue"},
                                           StartKeyCase{"EscAsThePrologueBegins", "0-2 Space\n",
                                                        "prologue", "Escape", "opening clip"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
