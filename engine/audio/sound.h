// The sound calls every screen makes: effects (loaded per screen, played by
// handle) and one background track at a time that repeats until stopped.
// The same calls serve both game programs; each links its own back end.
#pragma once

#include <cstdint>

#include "engine/display/window.h"

// What LoadEffect gives: an index of the back end's effect table, -1 = none.
using EffectHandle = int32_t;
inline constexpr EffectHandle kNoEffect = -1;

// Starts the sound device and the music; called once after the opening.
void InitSound(WindowHandle window);
// Stops everything and releases the device; called once at exit.
void ShutdownSound(WindowHandle window);

// Loads one effect file whole; kNoEffect when it cannot be had.
EffectHandle LoadEffect(WindowHandle window, const char* fileName);
// Sounds the effect once; one that is still sounding is left alone.
void PlayEffect(WindowHandle window, EffectHandle effect);
// The options' volume level, 0..400 (400 = full volume).
void SetEffectVolume(EffectHandle effect, int32_t level);

// Loads a track and makes it current, set to repeat; nothing plays yet.
void LoadMusic(const char* fileName);
// Starts the current track from its beginning.
void PlayMusic();
// Silences the music at once; the track stays loaded.
void StopMusic();
