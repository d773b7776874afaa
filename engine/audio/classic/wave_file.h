// Reading a whole RIFF WAVE file for the classic back end: its PCM format
// record and its "data" chunk, with every size checked against the file. A
// file that cannot be taken is named on stderr with what is wrong with it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/audio_device.h"

struct WaveData {
  platform::PcmFormat format;
  std::vector<uint8_t> bytes;
};

// An effect file as LoadEffect reads it: 18 bytes of format record taken
// from the "fmt " chunk, format tag 1, then the data chunk whole. Any other
// layout in the format (bits, channels, rate) is accepted; the caller plays
// the bytes in its own fixed format.
bool ReadEffectWave(const std::string& path, WaveData& wave);
// A music track: a PCM format the mixer can play, and its data chunk.
bool ReadMusicWave(const std::string& path, WaveData& wave);
