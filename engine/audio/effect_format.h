// What keeps an effect file's PCM layout from being played by the mixer,
// said the same way by both back ends when they name the file on stderr.
#pragma once

#include <string>

#include "engine/platform/audio_device.h"

// "has 3 channels of 24 bits; effects play 8- or 16-bit mono or stereo
// PCM" for a layout outside 1 or 2 channels of 8 or 16 bits, or whose block
// is not channels x bits / 8 bytes ("... in blocks of 3 bytes; ..."); empty
// for one the mixer plays. The rate is not looked at.
std::string EffectLayoutProblem(const platform::PcmFormat& format);
