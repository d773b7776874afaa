// A headless platform with the mixer kept in memory, a scratch folder of
// this process as the content folder, and the streaming back end shut down
// after each test.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/audio/audio_fixture.h"
#include "tests/support/headless_fixture.h"

namespace stream_testing {

using audio_testing::Chunk;
using audio_testing::FormatChunkBytes;
using audio_testing::PcmWave;
using audio_testing::RiffBytes;

// Scratch folder names carry the process id: two builds' tests may run side by side.
std::string ScratchDir(const std::string& what);

class StreamTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Writes a file into the content folder and returns its path.
  std::string Write(const std::string& name, const std::vector<uint8_t>& bytes);
  std::string Dir() const { return dir; }
  // Moves the virtual clock on and mixes up to it.
  void Advance(uint64_t microseconds);
  uint64_t NowFrame() const;
  const std::vector<int16_t>& Mixed() const;
  int16_t Left(size_t frame) const { return Mixed().at(2 * frame); }
  int16_t Right(size_t frame) const { return Mixed().at(2 * frame + 1); }

 private:
  std::string dir;
};

// Little-endian bytes of 16-bit samples.
std::vector<uint8_t> Samples16(const std::vector<int16_t>& samples);

// What the mixer plays at 44100 Hz of a looping 22050 Hz 16-bit stereo
// track (the generated music): its frames with linear steps between them.
int32_t HalfRateTrackAt(const std::vector<uint8_t>& data, uint64_t deviceFrame, int channel);

}  // namespace stream_testing
