// SDL key codes to the Windows virtual-key codes the programs poll.
#pragma once

#include <SDL_keycode.h>

namespace platform {

// The virtual-key code of an SDL key, -1 for keys the programs never read.
// Letters go to their upper-case ASCII code and digits to theirs, as the
// window system numbers them; left and right Ctrl, Shift and Alt keep their own
// codes (VK_LCONTROL ...), and the key table keeps the shared one for both.
int VirtualKeyForSdlKey(SDL_Keycode key);

// The key-table code a physical key reports: its remapping when the player
// gave one (key_remap.h), else VirtualKeyForSdlKey.
int TableKeyForSdlKey(SDL_Keycode key);

}  // namespace platform
