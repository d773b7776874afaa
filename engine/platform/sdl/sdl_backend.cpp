#include "engine/platform/sdl/sdl_backend.h"

#include <cstdlib>

#include "engine/platform/sdl/sdl_state.h"
#include "engine/platform/window_identity.h"

namespace platform {

SdlState sdl;

namespace {

struct SdlBackend : Backend {
  bool OpenWindow(const std::string& title) override {
    SdlShowWindow(title);
    SdlApplyScript();
    return sdl.window != nullptr;
  }
  void CloseWindow() override {
    SdlFinishScreenshots();
    SdlCloseJoysticks();
    SdlDestroyVideo();
    if (sdl.videoStarted) SDL_Quit();
    sdl = SdlState{};
  }
  void PresentFrame(const uint16_t* pixels, int pitchBytes) override {
    SdlPresent(pixels, pitchBytes);
    SdlTraceSavedScreenshots();
    SdlPumpEvents();
    SdlApplyScript();
  }
  void PresentStill(const uint16_t* pixels, int pitchBytes) override {
    SdlPresent(pixels, pitchBytes);
    SdlPumpEvents();
  }
  bool HasFocus() override { return sdl.focused; }
  void PumpEvents() override {
    SdlPumpEvents();
    SdlApplyScript();
    // A window uncovered during a long hold gets its picture back at once.
    SdlRepaintIfNeeded();
  }
  bool JoystickCaps(int id, JoyCaps& caps) override {
    if (SdlJoystickCaps(id, caps)) return true;
    // A scripted joystick stands in for a missing one, as headless.
    if (!SdlScriptMentionsJoystick() || id < 0 || id > 1) return false;
    caps = JoyCaps{0, 65535, 0, 65535};
    return true;
  }
  bool JoystickPosition(int id, JoyInfo& info) override {
    if (SdlScriptJoystick(id, info)) return true;
    if (SdlJoystickPosition(id, info)) return true;
    if (!SdlScriptMentionsJoystick() || id < 0 || id > 1) return false;
    info = JoyInfo{0x8000, 0x8000, 0x8000, 0};
    return true;
  }
  uint32_t Milliseconds() override { return SDL_GetTicks(); }
  uint64_t CounterTicks() override {
    // Ticks of kCounterFrequency, whatever SDL's counter runs at.
    const uint64_t counter = SDL_GetPerformanceCounter();
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    return counter / frequency * kCounterFrequency +
           counter % frequency * kCounterFrequency / frequency;
  }
  uint32_t PeekMilliseconds() override { return SDL_GetTicks(); }
  void IdleBriefly() override { SDL_Delay(1); }
  void ShowMessageBox(const std::string& text, const std::string& caption, BoxIcon icon) override {
    SdlShowMessageBox(text, caption, icon);
  }
  void SetCursorVisible(bool visible) override {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
  }
  // At process exit the window is left to the system: the display may be
  // gone (Xlib ends the process with exit() when its connection breaks), and
  // talking to it then would wait for an answer that never comes.
  ~SdlBackend() override {
    if (!sdl.processExiting) CloseWindow();
  }
};

bool HasDisplayVariable(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

}  // namespace

std::unique_ptr<Backend> CreateSdlBackend(const RunOptions& options, const InputScript& script,
                                          std::string& error) {
  const char* const suffix = "; run with --headless for a run without a window";
  if (!HasDisplayVariable("DISPLAY") && !HasDisplayVariable("WAYLAND_DISPLAY")) {
    error = std::string("no display found (DISPLAY is not set)") + suffix;
    return nullptr;
  }
  // Without a Wayland display SDL would still try Wayland after X, and the
  // Wayland library writes its own complaint about XDG_RUNTIME_DIR; a display
  // of X alone is opened through X alone. SDL_VIDEODRIVER still decides.
  if (!HasDisplayVariable("WAYLAND_DISPLAY") && !HasDisplayVariable("SDL_VIDEODRIVER")) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  }
  // SDL reads the window's class and app id from the environment when its
  // video starts; a value the user set stays.
  const std::string& appId = CurrentWindowIdentity().appId;
  if (!appId.empty()) {
    setenv("SDL_VIDEO_X11_WMCLASS", appId.c_str(), 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", appId.c_str(), 0);
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot open the display (") + SDL_GetError() + ")" + suffix;
    SDL_Quit();
    return nullptr;
  }
  sdl.videoStarted = true;
  // Runs before the back end's destructor at exit, since it is registered after
  // the back end's holder was made.
  static const bool exitWatched = [] {
    std::atexit([] { sdl.processExiting = true; });
    return true;
  }();
  (void)exitWatched;
  // Joysticks are optional: a machine without them still runs.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  auto backend = std::make_unique<SdlBackend>();
  if (!SdlCreateVideo(options, error)) return nullptr;  // the backend cleans up
  SdlRefreshJoysticks();
  sdl.script.script = script;
  return backend;
}

}  // namespace platform
