// A headless platform with the mixer kept in memory, and RIFF WAVE files
// made to measure.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/audio_device.h"
#include "tests/support/headless_fixture.h"

namespace audio_testing {

// One chunk of a hand-made RIFF file.
struct Chunk {
  std::string id;
  std::vector<uint8_t> bytes;
  int64_t statedSize = -1;  // -1: the real size
};

std::vector<uint8_t> FormatChunkBytes(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits,
                                      size_t length = 16);
// "RIFF" <size> <formType> and the chunks, each padded to an even length.
std::vector<uint8_t> RiffBytes(const std::vector<Chunk>& chunks, const std::string& formType = "WAVE",
                               const std::string& riffId = "RIFF");
// A plain PCM wave file.
std::vector<uint8_t> PcmWave(uint32_t rate, uint16_t bits, uint16_t channels,
                             const std::vector<uint8_t>& data);

// A short tone written by sox with its own options for the layout
// ("-b 24 -c 3 -t wavpcm", "-e floating-point -t wav"): wave files as other
// programs write them. Empty when sox is not there.
std::vector<uint8_t> SoxWave(const std::string& options);

class AudioTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Moves the virtual clock on and mixes up to it.
  void Advance(uint64_t microseconds);
  uint64_t NowFrame() const;
  // The mixed left and right samples of device frame i.
  int16_t Left(size_t frame) const;
  int16_t Right(size_t frame) const;
  size_t MixedFrames() const;
};

}  // namespace audio_testing
