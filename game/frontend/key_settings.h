// Key remapping from the text settings: "GAMEKEY = SDL key name" lines
// ("Ctrl = F", "Space = Left Shift"). The game's keys are the ones scripts
// name (Space, Ctrl, Enter, Esc, the arrows and the developer keys).
#pragma once

#include "game/frontend/text_settings.h"

// Hands every key line to the platform. A line naming no game key and no
// other setting, or a key name SDL does not know, is named on standard
// error and ignored. Returns the number of keys remapped.
int ApplyKeySettings(const TextSettings& settings);
