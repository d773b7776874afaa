/*
 * Runs sound tests on a virtual clock with the mixed output kept in memory. A test writes content
 * files, calls Advance to move the clock and mix up to it, then compares the mixed samples with
 * expected ones. SetUp and TearDown nest around the base fixture's own, because the settings they
 * change are shared by the whole process.
 */
#include "tests/stream/stream_fixture.h"

#include <filesystem>
#include <fstream>

#include "engine/audio/sound.h"
#include "engine/audio/stream/effect_controls.h"
#include "engine/platform/audio_device.h"
#include "engine/platform/content_path.h"
#include "tests/support/scratch_folder.h"

namespace stream_testing {

std::string ScratchDir(const std::string& what) {
  return testing_support::MakeScratchFolder("stream-" + what);
}

void StreamTest::SetUp() {
  HeadlessTest::SetUp();
  platform::KeepMixedAudio(true);
  // Set after the base SetUp, which resets the content folder to an empty path.
  dir = ScratchDir("content");
  platform::SetContentDir(dir);
}

void StreamTest::TearDown() {
  ShutdownSound(window);
  // streamSound outlives the test, so a startup failure set up by one test would otherwise reach
  // the next.
  streamSound.failStartupStep = 0;
  platform::CloseAudioDevice();
  platform::KeepMixedAudio(false);
  std::filesystem::remove_all(dir);
  HeadlessTest::TearDown();
}

std::string StreamTest::Write(const std::string& name, const std::vector<uint8_t>& bytes) {
  const std::string path = dir + "/" + name;
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return path;
}

void StreamTest::Advance(uint64_t microseconds) {
  backend->clock.microseconds += microseconds;
  platform::CatchUpAudio();
}

uint64_t StreamTest::NowFrame() const {
  // Multiplies before dividing to keep the fraction: at 44100 Hz, 500000 microseconds give frame
  // 22050.
  return backend->clock.microseconds * platform::AudioDeviceRate() / 1000000;
}

const std::vector<int16_t>& StreamTest::Mixed() const { return platform::MixedAudio(); }

std::vector<uint8_t> Samples16(const std::vector<int16_t>& samples) {
  std::vector<uint8_t> bytes;
  bytes.reserve(samples.size() * 2);
  for (int16_t s : samples) {
    bytes.push_back(static_cast<uint8_t>(s));
    // Low byte first: -2 is 0xFFFE and gives 0xFE, 0xFF.
    bytes.push_back(static_cast<uint8_t>(static_cast<uint16_t>(s) >> 8));
  }
  return bytes;
}

int32_t HalfRateTrackAt(const std::vector<uint8_t>& data, uint64_t deviceFrame, int channel) {
  const size_t frames = data.size() / 4;
  const size_t index = (deviceFrame / 2) % frames;
  auto sample = [&](size_t frame) {
    return static_cast<int32_t>(static_cast<int16_t>(data[4 * frame + 2 * channel] |
                                                     data[4 * frame + 2 * channel + 1] << 8));
  };
  const int32_t a = sample(index);
  if (deviceFrame % 2 == 0) return a;
  const int32_t b = sample((index + 1) % frames);
  // Odd device frames lie halfway between two track frames. Multiplying by 2^31 and shifting by 32
  // halves the step, rounding down: from 10 to 13 gives 11, from 10 to 5 gives 7. The 64-bit
  // product is needed because the step can reach 65535.
  return a + static_cast<int32_t>((static_cast<int64_t>(b - a) * 0x80000000ll) >> 32);
}

}  // namespace stream_testing
