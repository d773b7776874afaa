/*
 * Serialises sound as little-endian PCM and puts the RIFF header in front of it. ToPcm8 or ToPcm16
 * makes the sample bytes first; PcmWaveBytes then copies them unchanged, so its bits and channels
 * must describe how those bytes were made.
 */
#include "tools/assets/audio/wave_bytes.h"

#include <algorithm>
#include <cmath>

namespace assets {
namespace {

void Put32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
void Put16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
void PutId(uint8_t* p, const char* id) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(id[i]);
}

}  // namespace

std::vector<uint8_t> PcmWaveBytes(uint32_t rate, uint16_t bits, uint16_t channels,
                                  const std::vector<uint8_t>& data) {
  const uint16_t block = static_cast<uint16_t>(channels * bits / 8);
  // RIFF chunks are padded to an even length. Five data bytes take six in the file: the RIFF size
  // counts the padding (36 + 6 = 42), while the data chunk still states 5.
  const size_t padded = data.size() + (data.size() & 1);
  std::vector<uint8_t> out(44 + padded, 0);
  uint8_t* h = out.data();
  PutId(h, "RIFF");
  Put32(h + 4, static_cast<uint32_t>(36 + padded));
  PutId(h + 8, "WAVE");
  PutId(h + 12, "fmt ");
  Put32(h + 16, 16);
  Put16(h + 20, 1);
  Put16(h + 22, channels);
  Put32(h + 24, rate);
  Put32(h + 28, rate * block);
  Put16(h + 32, block);
  Put16(h + 34, bits);
  PutId(h + 36, "data");
  Put32(h + 40, static_cast<uint32_t>(data.size()));
  std::copy(data.begin(), data.end(), out.begin() + 44);
  return out;
}

std::vector<uint8_t> ToPcm8(const std::vector<float>& samples) {
  std::vector<uint8_t> out(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    const float v = std::clamp(samples[i], -1.0f, 1.0f);
    // Unsigned 8-bit silence is 128, so -1, 0 and 1 become 1, 128 and 255.
    out[i] = static_cast<uint8_t>(std::clamp(std::lround(128.0f + v * 127.0f), 0L, 255L));
  }
  return out;
}

std::vector<uint8_t> ToPcm16(const std::vector<float>& samples) {
  std::vector<uint8_t> out(samples.size() * 2);
  for (size_t i = 0; i < samples.size(); ++i) {
    const float v = std::clamp(samples[i], -1.0f, 1.0f);
    // Scaling by 32767 keeps +1 inside int16_t; -1 becomes -32767.
    const auto s = static_cast<int16_t>(std::lround(v * 32767.0f));
    out[2 * i] = static_cast<uint8_t>(s);
    out[2 * i + 1] = static_cast<uint8_t>(static_cast<uint16_t>(s) >> 8);
  }
  return out;
}

}  // namespace assets
