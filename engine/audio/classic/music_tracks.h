// The classic back end's music: a track file is loaded whole into a sound
// buffer of its own format and played looping, so it repeats without a gap.
#pragma once

#include <string>

#include "engine/platform/audio_device.h"

struct MusicState {
  bool ready = false;                               // InitMusic succeeded
  platform::SoundBuffer* currentSegment = nullptr;  // the track loaded last
  std::string currentFile;
  std::string currentMod;  // the mod currentFile came from; empty: the game's own
  platform::SoundBuffer* playingSegment = nullptr;  // the one sounding, if any
};
extern MusicState music;

inline constexpr const char* kMusicBoxCaption = "DirectMusic";
inline constexpr const char* kMusicBoxText = "Media not found, sample will now quit";

void InitMusic();
void ShutdownMusic();
