// The player's key remapping, resolved by SDL's own key names.
#include <SDL_keyboard.h>

#include <algorithm>
#include <vector>

#include "engine/platform/key_remap.h"
#include "engine/platform/keyboard.h"
#include "engine/platform/sdl/sdl_keys.h"

namespace platform {
namespace {

struct KeyRemap {
  SDL_Keycode physical;
  int vk;  // the key table's code it reports
};
std::vector<KeyRemap> remaps;

// Ctrl and Shift are tracked by side in the key table; a key standing for
// one of them reports the left side, so that the shared key stays down while
// it or either real key is held.
int TableKeyFor(int vk) {
  if (vk == VK_CONTROL) return VK_LCONTROL;
  if (vk == VK_SHIFT) return VK_LSHIFT;
  return vk;
}

}  // namespace

bool RemapKey(int vk, const std::string& keyName, std::string& problem) {
  const SDL_Keycode key = SDL_GetKeyFromName(keyName.c_str());
  if (key == SDLK_UNKNOWN) {
    problem = "\"" + keyName + "\" is not a key name SDL knows";
    return false;
  }
  // A later line for the same physical key replaces the earlier one.
  std::erase_if(remaps, [&](const KeyRemap& r) { return r.physical == key; });
  remaps.push_back({key, TableKeyFor(vk)});
  return true;
}

std::string RemappedKeyName(int vk) {
  for (const KeyRemap& r : remaps) {
    if (r.vk == TableKeyFor(vk)) return SDL_GetKeyName(r.physical);
  }
  return "";
}

void ClearKeyRemaps() { remaps.clear(); }

int TableKeyForSdlKey(SDL_Keycode key) {
  for (const KeyRemap& r : remaps) {
    if (r.physical == key) return r.vk;
  }
  return VirtualKeyForSdlKey(key);
}

}  // namespace platform
