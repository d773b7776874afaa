// Key state by Windows virtual-key code, fed by the back ends.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// Virtual-key codes of the keys the programs read.
enum : int {
  VK_BACK = 0x08,
  VK_TAB = 0x09,
  VK_RETURN = 0x0D,
  VK_SHIFT = 0x10,
  VK_CONTROL = 0x11,
  VK_MENU = 0x12,
  VK_PAUSE = 0x13,
  VK_ESCAPE = 0x1B,
  VK_SPACE = 0x20,
  VK_PRIOR = 0x21,
  VK_NEXT = 0x22,
  VK_END = 0x23,
  VK_HOME = 0x24,
  VK_LEFT = 0x25,
  VK_UP = 0x26,
  VK_RIGHT = 0x27,
  VK_DOWN = 0x28,
  VK_INSERT = 0x2D,
  VK_DELETE = 0x2E,
  VK_P = 0x50,
  VK_F1 = 0x70,
  VK_F2 = 0x71,
  VK_F3 = 0x72,
  VK_F4 = 0x73,
  // The two physical keys behind Shift, Ctrl and Alt.
  VK_LSHIFT = 0xA0,
  VK_RSHIFT = 0xA1,
  VK_LCONTROL = 0xA2,
  VK_RCONTROL = 0xA3,
  VK_LMENU = 0xA4,
  VK_RMENU = 0xA5,
};

// A back end reports a key going down or up. Going down (from up) also marks
// the key as touched and posts WM_KEYDOWN to the window, as a real key would;
// a report that changes nothing does neither. A left or right Shift, Ctrl or
// Alt is tracked as itself, and its shared key (VK_SHIFT ...) is down while
// either side is; the messages carry the shared key, as the window system's do.
void SetKeyState(int vk, bool down);
// The key that window messages name for vk: VK_CONTROL for VK_LCONTROL and
// VK_RCONTROL, and so on; vk itself for every other key.
int MessageKeyFor(int vk);
// Releases every key but the kept ones without touching any (focus lost,
// tests).
void ReleaseAllKeys(const std::vector<int>& kept = {});
// Forgets all key state (program start, tests).
void ResetKeys();

// Whether the key is down now, without touching it (the recorder).
bool KeyIsDown(int vk);
// Whether the key went down since the previous call for it (the recorder's
// own mark, apart from the one GetAsyncKeyState reads and clears).
bool TakeKeyWentDown(int vk);

// The keys a script can name, as the programs read them.
const std::vector<int>& ScriptKeyCodes();
// The script's name of a key ("Space"), null for a key scripts cannot name.
const char* ScriptKeyName(int vk);

// Virtual-key code for a script's key name ("Esc", "Space", "F2" ...); -1
// when the name is unknown.
int KeyCodeForName(const char* name);

}  // namespace platform
