// The classic program's start-up and shutdown of sound: music first, then
// the effects; at exit the effects first, then the music, then the device.
#include "engine/audio/classic/effect_slots.h"
#include "engine/audio/classic/music_tracks.h"
#include "engine/audio/sound.h"

void InitSound(WindowHandle window) {
  InitMusic();
  InitEffects(window);
}

void ShutdownSound(WindowHandle) {
  ShutdownEffects();
  ShutdownMusic();
  platform::CloseAudioDevice();
}
