// The options' effects volume, applied to every effect the game plays: each
// effect is set to it when its screen loads it, and every effect loaded so
// far is set to it again when the options page is left.
#pragma once

#include "engine/audio/sound.h"

// LoadEffect, then SetEffectVolume with the configured volume level.
EffectHandle LoadGameEffect(WindowHandle window, const char* fileName);
// SetEffectVolume with the configured level on every effect loaded so far.
void ApplyEffectVolume();
