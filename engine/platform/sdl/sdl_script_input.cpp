// --input on a real window: the script's rules, by the number of frames
// presented so far as on the headless back end, played beside the real
// keyboard and joystick. A key is down while either holds it, and it is
// pressed (touched, a key-down message) only when it goes down.
#include <algorithm>

#include "engine/platform/keyboard.h"
#include "engine/platform/messages.h"
#include "engine/platform/sdl/sdl_keys.h"
#include "engine/platform/sdl/sdl_state.h"

namespace platform {

namespace {

bool RuleCovers(const InputRule& rule, uint64_t frame) {
  return frame >= rule.first && frame <= rule.last;
}

bool ScriptHoldsAt(const InputScript& script, int vk, uint64_t frame) {
  for (const InputRule& rule : script.rules) {
    if (RuleCovers(rule, frame) &&
        std::find(rule.keys.begin(), rule.keys.end(), vk) != rule.keys.end()) {
      return true;
    }
  }
  return false;
}

// Whether a real key with this virtual-key code is down, from SDL's own
// keyboard state (the key table cannot tell who holds a key).
bool RealKeyDown(int vk) {
  int count = 0;
  const Uint8* state = SDL_GetKeyboardState(&count);
  for (int code = 0; code < count; ++code) {
    // Scripts name the shared Shift, Ctrl and Alt; either side holds them.
    if (state[code] && MessageKeyFor(VirtualKeyForSdlKey(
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
  const uint64_t frame = FrameCount();
  if (frame == script.appliedFrame) return;
  script.appliedFrame = frame;
  for (int vk : script.script.allKeys) {
    const bool held = ScriptHoldsAt(script.script, vk, frame);
    const auto it = std::find(script.held.begin(), script.held.end(), vk);
    const bool wasHeld = it != script.held.end();
    if (held == wasHeld) continue;
    if (held) {
      script.held.push_back(vk);
    } else {
      script.held.erase(it);
    }
    // A key the player holds is neither pressed again nor let go by the script.
    if (!RealKeyDown(vk)) SetKeyState(vk, held);
  }
  for (const InputRule& rule : script.script.rules) {
    if (rule.close && RuleCovers(rule, frame)) RequestWindowClose();
  }
}

bool SdlScriptHoldsKey(int vk) {
  const auto& held = sdl.script.held;
  return std::find(held.begin(), held.end(), vk) != held.end();
}

bool SdlScriptMentionsJoystick() { return sdl.script.script.mentionsJoystick; }

bool SdlScriptJoystick(int id, JoyInfo& info) {
  const uint64_t frame = FrameCount();
  bool found = false;
  for (const InputRule& rule : sdl.script.script.rules) {
    if (rule.joystick && rule.joyId == id && RuleCovers(rule, frame)) {
      info = rule.joy;  // the last rule that covers the frame wins, as headless
      found = true;
    }
  }
  return found;
}

}  // namespace platform
