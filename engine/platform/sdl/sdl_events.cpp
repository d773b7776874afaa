// Window-system events: keys into the key table, close requests into the
// message queue, focus and device changes.
#include "engine/platform/keyboard.h"
#include "engine/platform/messages.h"
#include "engine/platform/sdl/sdl_keys.h"
#include "engine/platform/sdl/sdl_state.h"

namespace platform {

namespace {

bool IsEnter(SDL_Keycode key) { return key == SDLK_RETURN || key == SDLK_KP_ENTER; }

void HandleKey(const SDL_KeyboardEvent& event) {
  const bool down = event.type == SDL_KEYDOWN;
  if (IsEnter(event.keysym.sym) && (event.keysym.mod & KMOD_ALT)) {
    // Alt+Enter belongs to the window, not to the program.
    if (down && !event.repeat) SdlSetFullscreen(!sdl.fullscreen);
    return;
  }
  const SDL_Keycode key = event.keysym.sym;
  const int vk = TableKeyForSdlKey(key);
  if (key == SDLK_F12 && vk == VirtualKeyForSdlKey(SDLK_F12)) {
    // The screenshot key is the window's: the game never sees it.
    if (down && !event.repeat) SdlTakeScreenshot();
    return;
  }
  if (vk < 0) return;
  if (down && event.repeat) {
    // Auto-repeat: another key-down message as the window system sends, but
    // the key was already down and is not touched again.
    PostMessage(WM_KEYDOWN, static_cast<uint64_t>(MessageKeyFor(vk)), 1 << 30);
    return;
  }
  std::vector<SDL_Keycode>& holders = sdl.keyHolders[vk];
  std::erase(holders, key);
  if (down) holders.push_back(key);
  if (!down && !holders.empty()) return;       // another key still holds it
  if (!down && SdlScriptHoldsKey(vk)) return;  // --input still holds it
  SetKeyState(vk, down);
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
      // The program end is marked here, not when the window procedure gets
      // to WM_CLOSE: a screen in a long wait takes no messages.
      RequestWindowClose();
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Key-ups while another window has the keyboard never reach us; the
      // keys --input holds are not the keyboard's and stay down.
      ReleaseAllKeys(sdl.script.held);
      sdl.keyHolders.clear();
      sdl.focused = false;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      sdl.focused = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      sdl.focused = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
      sdl.focused = sdl.window && (SDL_GetWindowFlags(sdl.window) & SDL_WINDOW_INPUT_FOCUS) != 0;
      break;
    default:
      break;
  }
}

}  // namespace

void SdlPumpEvents() {
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_GameControllerUpdate();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        HandleKey(event.key);
        break;
      case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window);
        break;
      case SDL_QUIT:
        // Comes with the close button, and alone when the session ends;
        // RequestWindowClose posts one WM_CLOSE for both.
        RequestWindowClose();
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        // A pad's Start is the pause key.
        if (event.cbutton.button == SDL_CONTROLLER_BUTTON_START) {
          SetKeyState(VK_PAUSE, event.type == SDL_CONTROLLERBUTTONDOWN);
        }
        break;
      case SDL_JOYDEVICEADDED:
      case SDL_JOYDEVICEREMOVED:
        SdlRefreshJoysticks();
        break;
      default:
        break;
    }
  }
}

}  // namespace platform
