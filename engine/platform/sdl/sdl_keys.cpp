/*
 * Turns an SDL key code into a virtual-key code, statelessly: by offset for runs of consecutive
 * codes, by a switch for the rest; TableKeyForSdlKey falls back on it for keys without a
 * remapping.
 */
#include "engine/platform/sdl/sdl_keys.h"

#include "engine/platform/keyboard.h"

namespace platform {

int VirtualKeyForSdlKey(SDL_Keycode key) {
  // SDL's letter codes are lower-case ASCII: SDLK_c is 2 past SDLK_a, giving 'C'.
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return VK_F1 + (key - SDLK_F1);
  switch (key) {
    case SDLK_BACKSPACE:
      return VK_BACK;
    case SDLK_TAB:
      return VK_TAB;
    case SDLK_RETURN:
    // Both Enter keys share one code, so HandleKey releases it only once neither holds it.
    case SDLK_KP_ENTER:
      return VK_RETURN;
    case SDLK_LSHIFT:
      return VK_LSHIFT;
    case SDLK_RSHIFT:
      return VK_RSHIFT;
    case SDLK_LCTRL:
      return VK_LCONTROL;
    case SDLK_RCTRL:
      return VK_RCONTROL;
    case SDLK_LALT:
      return VK_LMENU;
    case SDLK_RALT:
      return VK_RMENU;
    case SDLK_ESCAPE:
      return VK_ESCAPE;
    case SDLK_SPACE:
      return VK_SPACE;
    case SDLK_PAGEUP:
      return VK_PRIOR;
    case SDLK_PAGEDOWN:
      return VK_NEXT;
    case SDLK_END:
      return VK_END;
    case SDLK_HOME:
      return VK_HOME;
    case SDLK_LEFT:
      return VK_LEFT;
    case SDLK_UP:
      return VK_UP;
    case SDLK_RIGHT:
      return VK_RIGHT;
    case SDLK_DOWN:
      return VK_DOWN;
    case SDLK_INSERT:
      return VK_INSERT;
    case SDLK_DELETE:
      return VK_DELETE;
    case SDLK_PAUSE:
      return VK_PAUSE;
    // Keypad digits also end here; HandleKey drops negative codes before touching the key table.
    default:
      return -1;
  }
}

}  // namespace platform
