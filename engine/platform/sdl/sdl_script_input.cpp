// --input on a real window: the script's rules, by frame and poll as on the
// headless back end, played beside the real
// keyboard and joystick. A key is down while either holds it, and it is
// pressed (touched, a key-down message) only when it goes down.
#include <algorithm>

#include "engine/platform/keyboard.h"
#include "engine/platform/messages.h"
#include "engine/platform/sdl/sdl_keys.h"
#include "engine/platform/sdl/sdl_state.h"

namespace platform {

namespace {

// Whether a real key with this virtual-key code is down, from SDL's own
// keyboard state (the key table cannot tell who holds a key).
bool RealKeyDown(int vk) {
  int count = 0;
  const Uint8* state = SDL_GetKeyboardState(&count);
  for (int code = 0; code < count; ++code) {
    // Scripts name the shared Shift, Ctrl and Alt; either side holds them.
    if (state[code] && MessageKeyFor(TableKeyForSdlKey(
                           SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(code)))) == vk) {
      return true;
    }
  }
  return false;
}

}  // namespace

void SdlApplyScript() {
  SdlScriptState& script = sdl.script;
  if (script.script.rules.empty()) return;
  // The cursor knows the frame it read last: a poll where nothing can have
  // changed reads nothing.
  ScriptKeys now;
  if (!ReadScriptAt(script.script, script.cursor, CurrentInputPosition(), now)) return;
  for (int vk : script.script.allKeys) {
    const bool held = ListsKey(now.held, vk);
    const bool tapped = ListsKey(now.tapped, vk);
    const auto it = std::find(script.held.begin(), script.held.end(), vk);
    const bool wasHeld = it != script.held.end();
    if (held == wasHeld && !tapped) continue;
    if (held && !wasHeld) {
      script.held.push_back(vk);
    } else if (!held && wasHeld) {
      script.held.erase(it);
    }
    // A key the player holds is neither pressed again nor let go by the script.
    if (RealKeyDown(vk)) continue;
    if (tapped) SetKeyState(vk, true);
    SetKeyState(vk, held);
  }
  if (now.close) RequestWindowClose();
}

bool SdlScriptHoldsKey(int vk) { return ListsKey(sdl.script.held, vk); }

bool SdlScriptMentionsJoystick() { return sdl.script.script.mentionsJoystick; }

bool SdlScriptJoystick(int id, JoyInfo& info) {
  return ScriptJoystick(sdl.script.script, id, CurrentInputPosition(), info);
}

}  // namespace platform
