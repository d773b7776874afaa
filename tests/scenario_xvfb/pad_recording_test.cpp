// --record with a pad on the SDL back end: a session with SDL's virtual game
// controller (stick, buttons, pressed together, let go, unplugged and
// plugged in again) is written to a script, and the headless replay of that
// script reads, frame by frame, what the window read from the pad.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/input/joystick.h"
#include "engine/platform/platform.h"
#include "engine/platform/sdl/sdl_state.h"
#include "tests/scenario_xvfb/x_session.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// The pad in one frame: left stick, the first four buttons (A B X Y), and
// whether it is plugged in.
struct PadState {
  int16_t x = 0, y = 0;
  unsigned buttons = 0;
  bool plugged = true;
};

// What the program read in each frame of the session.
struct Read {
  uint32_t x, y, buttons;
  bool operator==(const Read&) const = default;
};
void PrintTo(const Read& r, std::ostream* out) {
  *out << "(" << r.x << ", " << r.y << ", buttons " << r.buttons << ")";
}

// Frame by frame: centred, left with button 1, held there, buttons 3 and 4
// together, the stick down and right, let go, unplugged, plugged in again
// with button 2.
std::vector<PadState> Session() {
  std::vector<PadState> frames(60);
  for (int f = 10; f < 20; ++f) frames[f] = {-32768, 0, 1, true};
  for (int f = 20; f < 25; ++f) frames[f] = {0, 0, 0xC, true};
  for (int f = 25; f < 35; ++f) frames[f] = {32767, 32767, 0, true};
  frames[35] = {100, -100, 0, true};
  for (int f = 40; f < 48; ++f) frames[f].plugged = false;
  for (int f = 50; f < 55; ++f) frames[f] = {0, 0, 2, true};
  return frames;
}

class PadRecording : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!scenario::OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    dir = testing_support::MakeScratchFolder("pad");
    std::string error;
    ASSERT_TRUE(scenario::StartXvfb(session, "800x600x24", error)) << error;
    ::setenv("DISPLAY", session.display.c_str(), 1);
    ::unsetenv("WAYLAND_DISPLAY");
    SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
    input.joystickEnabled = 1;
  }
  void TearDown() override {
    if (platform::Started()) platform::Finish(0);
    input.joystickEnabled = 0;
    scenario::StopXvfb(session);
    fs::remove_all(dir);
  }

  // Plugs the virtual pad in (or out) and sets its stick and buttons.
  void Apply(const PadState& pad) {
    if (pad.plugged && device < 0) {
      device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                         SDL_CONTROLLER_BUTTON_MAX, 0);
      ASSERT_GE(device, 0) << SDL_GetError();
      platform::SdlRefreshJoysticks();
    } else if (!pad.plugged && device >= 0) {
      SDL_JoystickDetachVirtual(device);
      device = -1;
      platform::SdlRefreshJoysticks();
    }
    if (device < 0) return;
    SDL_Joystick* stick = platform::sdl.joysticks[0].joystick;
    ASSERT_NE(stick, nullptr);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, pad.x);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, pad.y);
    for (int i = 0; i < 4; ++i) SDL_JoystickSetVirtualButton(stick, i, (pad.buttons >> i) & 1);
    SDL_JoystickUpdate();
  }

  // One frame as a screen makes it: present, then read joystick 0.
  Read Frame() {
    platform::PresentFrame(pixels.data(), platform::kScreenWidth * 2);
    JoyInfo reading;
    ReadJoystick(0, reading);
    return Read{reading.wXpos, reading.wYpos, reading.wButtons};
  }

  fs::path dir;
  scenario::XSession session;
  int device = -1;
  std::vector<uint16_t> pixels =
      std::vector<uint16_t>(platform::kScreenWidth * platform::kScreenHeight, 0);
};

TEST_F(PadRecording, AHeadlessReplayReadsWhatTheWindowReadFromThePad) {
  const std::string recording = (dir / "pad.txt").string();
  platform::RunOptions window;
  window.windowed = true;
  window.recordFile = recording;
  ASSERT_TRUE(platform::Start(window, "pad-test"));
  ASSERT_TRUE(platform::OpenWindow("TARVOLA"));
  std::vector<Read> live;
  for (const PadState& pad : Session()) {
    Apply(pad);
    live.push_back(Frame());
  }
  // The session's pad really was read: left with button 1, unplugged centred.
  ASSERT_EQ(live[12], (Read{0, 0x8000, 1}));
  ASSERT_EQ(live[22], (Read{0x8000, 0x8000, 12}));
  ASSERT_EQ(live[44], (Read{0x8000, 0x8000, 0}));
  if (device >= 0) SDL_JoystickDetachVirtual(device);
  device = -1;
  platform::Finish(0);
  const std::string script = scenario::ReadWholeFile(recording);
  ASSERT_NE(script.find(" joy 0 0 32768 1\n"), std::string::npos) << script;

  platform::RunOptions replay;
  replay.headless = true;
  replay.inputFile = recording;
  ASSERT_TRUE(platform::Start(replay, "pad-test"));
  ASSERT_TRUE(platform::OpenWindow("TARVOLA"));
  std::vector<Read> replayed;
  for (size_t f = 0; f < live.size(); ++f) replayed.push_back(Frame());
  EXPECT_EQ(replayed, live) << script;
}

}  // namespace
