// State of the SDL back end, shared by its few source files. One instance.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/headless/input_script.h"
#include "engine/platform/platform.h"
#include "engine/platform/sdl/frame_changes.h"
#include "engine/platform/sdl/frame_pacing.h"
#include "engine/platform/sdl/frame_scaling.h"

namespace platform {

struct SdlJoystickSlot {
  SDL_GameController* controller = nullptr;  // when the device is a game controller
  SDL_Joystick* joystick = nullptr;          // the device itself (the controller's too)
  SDL_JoystickID instance = -1;
};

// How frames reach the window: through a texture that a graphics device
// scales, or, where the device would only be emulated in software, scaled
// by us straight into the window system's image of the window.
enum class PresentPath { kTexture, kSurface };

struct SdlPresentState {
  PresentPath path = PresentPath::kTexture;
  // Why the path was taken, for the trace: "graphics device", "asked"
  // (SDL_RENDER_DRIVER), "no graphics device" (known before any renderer
  // was made), "software renderer" (one was made and found to emulate).
  const char* reason = "graphics device";
  std::vector<uint16_t> shown;  // the frame in the window, 640 a row
  bool haveFrame = false;
  bool repaint = true;   // the whole window must be drawn again (exposed, resized, switched)
  bool reupload = true;  // the texture no longer holds the shown frame
  std::vector<RowSpan> changed;
  // Surface path: the surface last drawn into and how the frame sits in it.
  SDL_Surface* surface = nullptr;
  int surfaceWidth = 0, surfaceHeight = 0;
  ColourTable colours;
  ScaleLayout layout;
};

// --input on a real window: the script's keys beside the real keyboard.
struct SdlScriptState {
  InputScript script;
  ScriptCursor cursor;
  std::vector<int> held;  // keys the script holds now
};

struct SdlState {
  bool videoStarted = false;
  bool processExiting = false;  // exit() has begun: leave the display alone
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  bool fullscreen = true;
  bool focused = true;  // has the keyboard and is not minimised
  FramePacer pacer;
  SdlPresentState present;
  SdlScriptState script;
  SdlJoystickSlot joysticks[2];
  // Physical keys holding each key-table code down: with remapping (or
  // Return and keypad Enter) two keys can hold one code.
  std::map<int, std::vector<SDL_Keycode>> keyHolders;
};
extern SdlState sdl;

// Window and present path, made hidden at start-up so that a display that
// cannot be used is found before the program gets going.
bool SdlCreateVideo(const RunOptions& options, std::string& error);
void SdlShowWindow(const std::string& title);
void SdlDestroyVideo();
void SdlSetFullscreen(bool fullscreen);
void SdlShowMessageBox(const std::string& text, const std::string& caption, BoxIcon icon);

// Shows a frame when it differs from the one in the window or the window
// needs drawing again, then sleeps to the next 60 Hz tick.
void SdlPresent(const uint16_t* pixels, int pitchBytes);
// Draws the shown frame again when the window asked for it (between
// presents, e.g. during a long hold).
void SdlRepaintIfNeeded();
// Watches the window's events for the ones that lose its picture.
void SdlWatchWindow(bool on);

void SdlPumpEvents();

// F12: saves the frame in the window as a PNG (pictures_folder.h), queued
// for a thread of its own that writes them one after the other; a press
// while kScreenshotQueueLength are waiting or being written saves nothing
// and says so on stderr. SdlTraceSavedScreenshots traces the ones in place
// since (called every frame); SdlFinishScreenshots writes what is queued,
// waits for the thread and traces them.
inline constexpr size_t kScreenshotQueueLength = 4;
void SdlTakeScreenshot();
void SdlTraceSavedScreenshots();
void SdlFinishScreenshots();
// Tests: holds the writer thread back from its next picture (the queue
// fills), or lets it go on.
void SdlHoldScreenshotWriter(bool hold);

// Scripted input: applies the rules of the current frame; key changes go
// through SetKeyState only where the real keyboard does not hold the key.
void SdlApplyScript();
bool SdlScriptHoldsKey(int vk);
bool SdlScriptMentionsJoystick();
// The scripted joystick reading of this frame, when a rule gives one.
bool SdlScriptJoystick(int id, JoyInfo& info);

// Opens joysticks 0 and 1 when present and closes those that went away.
void SdlRefreshJoysticks();
void SdlCloseJoysticks();
bool SdlJoystickCaps(int id, JoyCaps& caps);
bool SdlJoystickPosition(int id, JoyInfo& info);

}  // namespace platform
