// RIFF WAVE files as bytes, for the generated effects and music.
#pragma once

#include <cstdint>
#include <vector>

namespace assets {

// A canonical PCM file: "RIFF" "WAVE", a 16-byte "fmt " chunk, "data".
std::vector<uint8_t> PcmWaveBytes(uint32_t rate, uint16_t bits, uint16_t channels,
                                  const std::vector<uint8_t>& data);

// Floating-point samples (-1..1, clipped) as unsigned 8-bit or signed
// 16-bit little-endian PCM.
std::vector<uint8_t> ToPcm8(const std::vector<float>& samples);
std::vector<uint8_t> ToPcm16(const std::vector<float>& samples);

}  // namespace assets
