// Physical keys standing for the keys the game reads, from the player's
// settings ("Ctrl = F"). Only the real keyboard is remapped; scripted input
// names the game's keys and is left as it is.
#pragma once

#include <string>

namespace platform {

// Makes the key that SDL calls keyName ("F", "Left Shift", "Return") act as
// the game's key vk (a code KeyCodeForName gives). That key then no longer
// acts as itself; every key not remapped keeps acting as itself. False, with
// a reason, when SDL knows no key of that name.
bool RemapKey(int vk, const std::string& keyName, std::string& problem);
// The name SDL gives the first key that the remapping made act as the game's
// key vk ("F" after RemapKey(VK_CONTROL, "f")); empty when none does.
std::string RemappedKeyName(int vk);
// Forgets every remapping (tests).
void ClearKeyRemaps();

}  // namespace platform
