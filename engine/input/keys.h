// The key conventions shared by every screen.
#pragma once

#include "engine/platform/keyboard.h"
#include "engine/platform/platform.h"



// Down now.
inline bool KeyHeld(int vk) { return platform::GetAsyncKeyState(vk) < 0; }
// Down now, or went down since the previous query of that key.
inline bool KeyPressedOrHeld(int vk) { return platform::GetAsyncKeyState(vk) != 0; }
