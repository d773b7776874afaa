// The SDL back end's event pump, fed with events pushed into SDL's own
// queue (no display needed): physical modifier keys and the close button.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/platform/headless/headless_backend.h"
#include "engine/platform/key_remap.h"
#include "engine/platform/keyboard.h"
#include "engine/platform/messages.h"
#include "engine/platform/sdl/sdl_state.h"
#include "engine/platform/trace.h"
#include "tests/support/png_pixels.h"
#include "tests/support/scratch_folder.h"

namespace {

// Pushes hand-made events into SDL's queue, lets SdlPumpEvents drain them, and reads the outcome
// from the polled key state, the message queue or files on disk. The platform's state is global,
// so the fixture resets messages and keys around each test and also drops remaps and key holders
// afterwards. Several key changes can be stacked before one pump, which then has to handle them in
// order. The last two tests fill the presented frame by hand and save screenshots of it, first
// through F12 and then by direct calls.
class SdlEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes GoogleTest skip the test body but still run TearDown; SDL_Quit
    // may be called even after a failed SDL_Init.
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    platform::ResetMessages();
    platform::ResetKeys();
  }
  void TearDown() override {
    platform::ResetMessages();
    platform::ResetKeys();
    platform::ClearKeyRemaps();
    // A test that stops between a press and its release would otherwise leave a holder behind for
    // the next one.
    platform::sdl.keyHolders.clear();
    SDL_Quit();
  }
  // Only the keycode is filled in; scancode, modifiers and repeat stay zero, so each press looks
  // like a fresh one, not an auto-repeat.
  static void PushKey(SDL_Keycode key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
    // value on error. A failed assertion leaves only this helper; the calling test runs on.
    ASSERT_EQ(SDL_PushEvent(&event), 1);
  }
  static void PushWindowClose() {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_CLOSE;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
  }
  // A file that cannot be opened reads as an empty string, the same as an empty file.
  static std::string Text(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Counting empties the queue: the loop ends only because PeekMessage is told to remove what it
  // returns, so a second call counts just what came in since.
  static int Messages() {
    int count = 0;
    for (platform::Msg msg; platform::PeekMessage(msg, true);) ++count;
    return count;
  }
  // Takes every message off the queue, not only the close requests it counts.
  static int CloseMessages() {
    int closes = 0;
    for (platform::Msg msg; platform::PeekMessage(msg, true);)
      closes += msg.message == platform::WM_CLOSE;
    return closes;
  }
};

TEST_F(SdlEventsTest, CtrlStaysDownWhileEitherCtrlKeyIs) {
  struct Pair {
    SDL_Keycode left, right;
    int vk;
  } pairs[] = {{SDLK_LCTRL, SDLK_RCTRL, platform::VK_CONTROL},
               {SDLK_LSHIFT, SDLK_RSHIFT, platform::VK_SHIFT},
               {SDLK_LALT, SDLK_RALT, platform::VK_MENU}};
  for (const auto& p : pairs) {
    SCOPED_TRACE(p.vk);
    PushKey(p.left, true);
    PushKey(p.right, true);
    // One pump sees left down, right down, left up. The last event is a release, yet the right key
    // still holds the shared code, so the state has to come from who holds it and not from the
    // latest event.
    PushKey(p.left, false);
    platform::SdlPumpEvents();
    EXPECT_LT(platform::GetAsyncKeyState(p.vk), 0) << "the right key is still held";
    PushKey(p.right, false);
    platform::SdlPumpEvents();
    // Stricter than "not negative": no other bit of the state may remain set either.
    EXPECT_EQ(platform::GetAsyncKeyState(p.vk), 0);
  }
}

TEST_F(SdlEventsTest, TheCloseButtonRequestsTheProgramEndAtOnce) {
  // The close button sends a window event and SDL_QUIT; a screen in a wait
  // sees the request without dispatching anything.
  PushWindowClose();
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&quit), 1);
  platform::SdlPumpEvents();
  EXPECT_TRUE(platform::ProgramEndRequested());
  EXPECT_FALSE(platform::WindowDestroyed());
  // Two events went in, but only one close message may come out. The queue is drained last, so the
  // checks above ran with that message still waiting.
  EXPECT_EQ(CloseMessages(), 1);
}

// One key change and the level of both game keys after it; a step that changes neither repeats the
// values of the step before.
struct RemapStep {
  SDL_Keycode key;
  bool down;
  bool ctrl, space;  // what the game reads after the step
};

// The settings are applied in the order listed, which matters when two of them name the same
// physical key.
struct RemapCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> settings;  // game key, SDL key name
  std::vector<RemapStep> steps;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in RemapCase's namespace;
// without it a failure would print the parameter as raw bytes.
void PrintTo(const RemapCase& c, std::ostream* out) { *out << c.name; }

class RemappedKeys : public SdlEventsTest, public ::testing::WithParamInterface<RemapCase> {};

TEST_P(RemappedKeys, ActAsTheGameKeysTheyStandFor) {
  const RemapCase& c = GetParam();
  for (const auto& [game, name] : c.settings) {
    std::string problem;
    // A refused setting ends the case here, since the steps would then be checked against the
    // wrong mapping.
    ASSERT_TRUE(platform::RemapKey(platform::KeyCodeForName(game), name, problem)) << problem;
  }
  int step = 0;
  for (const RemapStep& s : c.steps) {
    SCOPED_TRACE(step++);
    PushKey(s.key, s.down);
    // Pumped after each single change, so that every intermediate state is checked and not just
    // the final one.
    platform::SdlPumpEvents();
    EXPECT_EQ(platform::GetAsyncKeyState(platform::VK_CONTROL) < 0, s.ctrl);
    EXPECT_EQ(platform::GetAsyncKeyState(platform::VK_SPACE) < 0, s.space);
  }
}

// In FireOnALetter, F and Left Ctrl both hold Ctrl after step two; F's release leaves one holder,
// and only Left Ctrl's release ends it. In CtrlTakenForRunning, Left Ctrl gives Space alone, while
// the real Space key keeps working. The case names become test names, so they may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Settings, RemappedKeys,
                         ::testing::Values(
                             // Fire on F; the real Ctrl keys still fire, and letting go of one
                             // while the other holds keeps it held.
                             RemapCase{"FireOnALetter",
                                       {{"Ctrl", "F"}},
                                       {{SDLK_f, true, true, false},
                                        {SDLK_LCTRL, true, true, false},
                                        {SDLK_f, false, true, false},
                                        {SDLK_LCTRL, false, false, false},
                                        {SDLK_f, true, true, false},
                                        {SDLK_RCTRL, true, true, false},
                                        {SDLK_RCTRL, false, true, false},
                                        {SDLK_f, false, false, false}}},
                             // A key mapped to something else no longer acts as itself.
                             RemapCase{"CtrlTakenForRunning",
                                       {{"Space", "Left Ctrl"}, {"Ctrl", "F"}},
                                       {{SDLK_LCTRL, true, false, true},
                                        {SDLK_f, true, true, true},
                                        {SDLK_LCTRL, false, true, false},
                                        {SDLK_f, false, false, false},
                                        {SDLK_SPACE, true, false, true},
                                        {SDLK_SPACE, false, false, false}}},
                             // One physical key named twice: the later line wins, the
                             // earlier game key is not pressed by it too.
                             RemapCase{"TheLaterLineOfOneKeyWins",
                                       {{"Ctrl", "F"}, {"Space", "F"}},
                                       {{SDLK_f, true, false, true},
                                        {SDLK_f, false, false, false},
                                        {SDLK_LCTRL, true, true, false},
                                        {SDLK_LCTRL, false, false, false}}},
                             // Names are SDL's, in any case.
                             RemapCase{"NamesInAnyCase",
                                       {{"Space", "left shift"}},
                                       {{SDLK_LSHIFT, true, false, true},
                                        {SDLK_LSHIFT, false, false, false}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdlEventsTest, EnterStaysDownWhileReturnOrTheKeypadsEnterHoldsIt) {
  PushKey(SDLK_RETURN, true);
  PushKey(SDLK_KP_ENTER, true);
  PushKey(SDLK_RETURN, false);
  platform::SdlPumpEvents();
  EXPECT_LT(platform::GetAsyncKeyState(platform::VK_RETURN), 0);
  PushKey(SDLK_KP_ENTER, false);
  platform::SdlPumpEvents();
  EXPECT_EQ(platform::GetAsyncKeyState(platform::VK_RETURN), 0);
}

TEST_F(SdlEventsTest, AKeyNameSdlDoesNotKnowIsRefused) {
  std::string problem;
  EXPECT_FALSE(platform::RemapKey(platform::VK_CONTROL, "Flurb", problem));
  // The refusal has to quote the rejected name; the rest of its wording is left open.
  EXPECT_NE(problem.find("Flurb"), std::string::npos) << problem;
}

TEST_F(SdlEventsTest, F12SavesTheFrameInThePicturesFolderAndNeverReachesTheGame) {
  const std::string home = testing_support::MakeScratchFolder("screenshot");
  const char* oldHome = std::getenv("HOME");
  // Copied before setenv, which may invalidate the pointer from getenv; afterwards oldHome only
  // tells whether HOME was set.
  const std::string savedHome = oldHome ? oldHome : "";
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
  std::filesystem::create_directories(home + "/config");
  // Names a folder other than the usual Pictures, so finding the files in Shots shows that this
  // setting was read and $HOME expanded.
  std::ofstream(home + "/config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Shots\"\n";
  platform::sdl.present.shown.assign(640 * 480, 0);
  // Keeps bits 16 to 31 of the product: pixel 0 is 0, pixel 1 is 0x9E37, pixel 2 is 0x3C6E.
  // Neighbours differ, so a shifted row or swapped pixels would show in the comparison.
  for (size_t i = 0; i < platform::sdl.present.shown.size(); ++i)
    platform::sdl.present.shown[i] = static_cast<uint16_t>(i * 2654435761u >> 16);
  platform::sdl.present.haveFrame = true;
  for (int press = 0; press < 2; ++press) {
    PushKey(SDLK_F12, true);
    PushKey(SDLK_F12, false);
    platform::SdlPumpEvents();
  }
  // Has to come before the folder is listed, as a picture may still be on its way to disk.
  platform::SdlFinishScreenshots();
  EXPECT_EQ(platform::GetAsyncKeyState(platform::VK_F1 + 11), 0);
  EXPECT_EQ(Messages(), 0) << "the game got a key message";
  std::vector<std::string> files;
  // The test never creates Shots itself; if saving did not, the iterator throws and the test
  // fails.
  for (const auto& entry : std::filesystem::directory_iterator(home + "/Shots"))
    files.push_back(entry.path().string());
  ASSERT_EQ(files.size(), 2u) << "the second press wrote over the first";
  for (const auto& file : files) {
    int width = 0, height = 0;
    EXPECT_EQ(testing_support::ReadPngAsRgb565(file, width, height), platform::sdl.present.shown)
        << file;
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
  }
  platform::sdl.present = platform::SdlPresentState{};
  if (oldHome) setenv("HOME", savedHome.c_str(), 1);
  unsetenv("XDG_CONFIG_HOME");
  std::filesystem::remove_all(home);
}

// A burst of presses while the writer is busy: four pictures wait, the
// fifth press is said on stderr and not waited for, and each picture is
// traced only once its file is in place under its own name.
TEST_F(SdlEventsTest, F12PressesQueueFourPicturesAndTraceEachOnceInPlace) {
  const std::string home = testing_support::MakeScratchFolder("screenshot-queue");
  const char* oldHome = std::getenv("HOME");
  const std::string savedHome = oldHome ? oldHome : "";
  setenv("HOME", home.c_str(), 1);
  // With no configuration folder named and no user-dirs.dirs in the fresh home, the pictures are
  // expected in Pictures under HOME.
  unsetenv("XDG_CONFIG_HOME");
  // The trace takes its clock from a started platform: a headless one that
  // outlives the test, as another test's may not.
  static platform::HeadlessBackend clock;
  platform::StartWith(&clock, platform::RunOptions{});
  const std::string traceFile = home + "/trace.jsonl";
  ASSERT_TRUE(platform::OpenTrace(traceFile));
  platform::sdl.present.shown.assign(640 * 480, 0x07E0);
  platform::sdl.present.haveFrame = true;
  // Held before the first press; otherwise a picture could be finished early and make room for the
  // fifth.
  platform::SdlHoldScreenshotWriter(true);
  testing::internal::CaptureStderr();
  for (int press = 0; press < 5; ++press) platform::SdlTakeScreenshot();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "screenshot not saved: 4 screenshots are still being written\n");
  // Called while the writer is held, so nothing is in place yet and the trace must stay empty.
  platform::SdlTraceSavedScreenshots();
  EXPECT_EQ(Text(traceFile), "") << "traced before the file was in place";
  platform::SdlHoldScreenshotWriter(false);
  // No further SdlTraceSavedScreenshots call follows, so the four entries must have reached the
  // trace by the time CloseTrace returns.
  platform::SdlFinishScreenshots();
  platform::CloseTrace();
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(home + "/Pictures"))
    files.push_back(entry.path().string());
  ASSERT_EQ(files.size(), 4u) << "one file each, no temporary file left";
  const std::string trace = Text(traceFile);
  for (const auto& file : files) {
    EXPECT_NE(trace.find("\"event\":\"screenshot\",\"frame\":0,\"ms\":0,\"file\":\"" + file),
              std::string::npos)
        << file << "\n"
        << trace;
    int width = 0, height = 0;
    EXPECT_EQ(testing_support::ReadPngAsRgb565(file, width, height), platform::sdl.present.shown);
  }
  platform::sdl.present = platform::SdlPresentState{};
  if (oldHome) setenv("HOME", savedHome.c_str(), 1);
  std::filesystem::remove_all(home);
}

}  // namespace
