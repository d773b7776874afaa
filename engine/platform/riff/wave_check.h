// Whether a RIFF WAVE file is one the game can play as a sound effect or as
// music, checked as a mod's file is before it stands in for the game's own
// (and as tarvola-content check reads it). Only the header is read; the
// data chunk's stated size must lie inside the file.
#pragma once

#include <string>

#include "engine/platform/audio_device.h"

namespace platform {

enum class WaveUse { kEffect, kMusic };

// "44100 Hz 24-bit stereo PCM", "format tag 85".
std::string DescribeWaveFormat(const PcmFormat& format);
// The layouts a sound of this use may have, in words.
const char* WaveFormatsAllowed(WaveUse use);

// Empty when the file is a wave of a layout its use plays; else why not.
// format: what the header says, when it got that far.
std::string WaveFileProblem(const std::string& path, WaveUse use, PcmFormat& format);

}  // namespace platform
