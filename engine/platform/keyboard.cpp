/*
 * Keeps one table of key states, indexed by virtual-key code 0 to 255, and turns changes in it
 * into window messages. Reports enter through SetKeyState, which posts a message only when a state
 * flips; readers poll the table afterwards. A press leaves two marks, one cleared by
 * GetAsyncKeyState and the other by TakeKeyWentDown, so neither reader uses up the other's.
 */
#include "engine/platform/keyboard.h"

#include <array>
#include <cstring>

#include "engine/platform/messages.h"
#include "engine/platform/platform.h"

namespace platform {
namespace {

struct KeyTable {
  std::array<bool, 256> down{};
  std::array<bool, 256> touched{};
  std::array<bool, 256> wentDown{};  // for the recorder
};
KeyTable keys;

struct KeyName {
  const char* name;
  int vk;
};
constexpr KeyName kKeyNames[] = {
    {"Esc", VK_ESCAPE},    {"Space", VK_SPACE},  {"Enter", VK_RETURN},  {"Up", VK_UP},
    {"Down", VK_DOWN},     {"Left", VK_LEFT},    {"Right", VK_RIGHT},   {"Ctrl", VK_CONTROL},
    {"Shift", VK_SHIFT},   {"Home", VK_HOME},    {"End", VK_END},       {"Insert", VK_INSERT},
    {"Delete", VK_DELETE}, {"PageUp", VK_PRIOR}, {"PageDown", VK_NEXT}, {"F2", VK_F2},
    {"F3", VK_F3},         {"F4", VK_F4},        {"P", VK_P},           {"Pause", VK_PAUSE},
};

// Sets one entry; true when it changed. A key that goes down is touched.
bool ChangeKey(int vk, bool down) {
  if (keys.down[vk] == down) return false;
  keys.down[vk] = down;
  if (down) keys.touched[vk] = keys.wentDown[vk] = true;
  return true;
}

void PostKeyMessage(int vk, bool down) {
  PostMessage(down ? WM_KEYDOWN : WM_KEYUP, static_cast<uint64_t>(vk), 0);
}

// The other physical key of a left/right pair (VK_LSHIFT .. VK_RMENU), whose
// codes come in left, right order.
int OtherSide(int vk) { return vk ^ 1; }

bool IsSided(int vk) { return vk >= VK_LSHIFT && vk <= VK_RMENU; }

}  // namespace

int MessageKeyFor(int vk) {
  switch (vk) {
    case VK_LSHIFT:
    case VK_RSHIFT:
      return VK_SHIFT;
    case VK_LCONTROL:
    case VK_RCONTROL:
      return VK_CONTROL;
    case VK_LMENU:
    case VK_RMENU:
      return VK_MENU;
    default:
      return vk;
  }
}

void SetKeyState(int vk, bool down) {
  if (vk < 0 || vk > 255) return;
  if (!IsSided(vk)) {
    if (ChangeKey(vk, down)) PostKeyMessage(vk, down);
    return;
  }
  ChangeKey(vk, down);
  const int shared = MessageKeyFor(vk);
  // The pressed side must be stored before this is worked out. With both Ctrl keys held, releasing
  // the left one leaves eitherDown true, so VK_CONTROL stays down and WM_KEYUP waits until the
  // right one goes up too.
  const bool eitherDown = keys.down[vk] || keys.down[OtherSide(vk)];
  if (ChangeKey(shared, eitherDown)) PostKeyMessage(shared, eitherDown);
}

void ReleaseAllKeys(const std::vector<int>& kept) {
  std::array<bool, 256> down{};
  for (int vk : kept) {
    if (vk >= 0 && vk <= 255) down[vk] = keys.down[vk];
  }
  // Only the down states are replaced: marks of earlier presses survive, and no WM_KEYUP is
  // posted. A kept key that was up stays up.
  keys.down = down;
}

void ResetKeys() { keys = KeyTable{}; }

int16_t GetAsyncKeyState(int vk) {
  if (vk < 0 || vk > 255) return 0;
  // 0x8000 is the sign bit of the result, so a held key reads as negative. A new press gives
  // 0x8001 on the first call and 0x8000 on the next while still held.
  int value = keys.down[vk] ? 0x8000 : 0;
  if (keys.touched[vk]) value |= 1;
  keys.touched[vk] = false;
  return static_cast<int16_t>(value);
}

bool KeyIsDown(int vk) { return vk >= 0 && vk <= 255 && keys.down[vk]; }

bool TakeKeyWentDown(int vk) {
  if (vk < 0 || vk > 255) return false;
  const bool went = keys.wentDown[vk];
  keys.wentDown[vk] = false;
  return went;
}

const std::vector<int>& ScriptKeyCodes() {
  static const std::vector<int> codes = [] {
    std::vector<int> all;
    for (const auto& key : kKeyNames) all.push_back(key.vk);
    return all;
  }();
  return codes;
}

const char* ScriptKeyName(int vk) {
  for (const auto& key : kKeyNames) {
    if (key.vk == vk) return key.name;
  }
  return nullptr;
}

int KeyCodeForName(const char* name) {
  for (const auto& key : kKeyNames) {
    // The match is exact, case included: "esc" gives -1.
    if (std::strcmp(key.name, name) == 0) return key.vk;
  }
  return -1;
}

}  // namespace platform
