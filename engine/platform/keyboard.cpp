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
};
KeyTable keys;

struct KeyName {
  const char* name;
  int vk;
};
constexpr KeyName kKeyNames[] = {
    {"Esc", VK_ESCAPE},    {"Space", VK_SPACE},    {"Enter", VK_RETURN},  {"Up", VK_UP},
    {"Down", VK_DOWN},     {"Left", VK_LEFT},      {"Right", VK_RIGHT},   {"Ctrl", VK_CONTROL},
    {"Shift", VK_SHIFT},   {"Home", VK_HOME},      {"End", VK_END},       {"Insert", VK_INSERT},
    {"Delete", VK_DELETE}, {"PageUp", VK_PRIOR},   {"PageDown", VK_NEXT}, {"F2", VK_F2},
    {"F3", VK_F3},         {"F4", VK_F4},
};

}  // namespace

void SetKeyState(int vk, bool down) {
  if (vk < 0 || vk > 255) return;
  const bool wasDown = keys.down[vk];
  keys.down[vk] = down;
  if (down) {
    keys.touched[vk] = true;
    PostMessage(WM_KEYDOWN, static_cast<uint64_t>(vk), wasDown ? 1 << 30 : 0);
  } else if (wasDown) {
    PostMessage(WM_KEYUP, static_cast<uint64_t>(vk), 0);
  }
}

void ReleaseAllKeys() { keys.down.fill(false); }

void ResetKeys() { keys = KeyTable{}; }

int16_t GetAsyncKeyState(int vk) {
  if (vk < 0 || vk > 255) return 0;
  int value = keys.down[vk] ? 0x8000 : 0;
  if (keys.touched[vk]) value |= 1;
  keys.touched[vk] = false;
  return static_cast<int16_t>(value);
}

int KeyCodeForName(const char* name) {
  for (const auto& key : kKeyNames) {
    if (std::strcmp(key.name, name) == 0) return key.vk;
  }
  return -1;
}

}  // namespace platform
