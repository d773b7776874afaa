// State of the SDL back end, shared by its few source files. One instance.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "engine/platform/platform.h"
#include "engine/platform/sdl/frame_pacing.h"

namespace platform {

struct SdlJoystickSlot {
  SDL_GameController* controller = nullptr;  // when the device is a game controller
  SDL_Joystick* joystick = nullptr;          // the device itself (the controller's too)
  SDL_JoystickID instance = -1;
};

struct SdlState {
  bool videoStarted = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  bool fullscreen = true;
  FramePacer pacer;
  SdlJoystickSlot joysticks[2];
};
extern SdlState sdl;

// Window, renderer and frame texture, made hidden at start-up so that a
// display that cannot be used is found before the program gets going.
bool SdlCreateVideo(const RunOptions& options, std::string& error);
void SdlShowWindow(const std::string& title);
void SdlDestroyVideo();
void SdlPresent(const uint16_t* pixels, int pitchBytes);
void SdlSetFullscreen(bool fullscreen);
void SdlShowMessageBox(const std::string& text, const std::string& caption, BoxIcon icon);

void SdlPumpEvents();

// Opens joysticks 0 and 1 when present and closes those that went away.
void SdlRefreshJoysticks();
void SdlCloseJoysticks();
bool SdlJoystickCaps(int id, JoyCaps& caps);
bool SdlJoystickPosition(int id, JoyInfo& info);

}  // namespace platform
