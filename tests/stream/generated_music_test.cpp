// The game's own generated tracks through the streamer: what the mixer
// plays is the track, sample for sample, over several refills and buffer
// turns.
#include <filesystem>

#include "engine/audio/sound.h"
#include "engine/audio/stream/music_streamer.h"
#include "engine/audio/stream/sound_gate.h"
#include "engine/platform/content_path.h"
#include "tests/stream/stream_fixture.h"

namespace {

using stream_testing::StreamTest;

class GeneratedMusicTest : public StreamTest {};

// What the mixer makes of a looping track at 44100 Hz: linear steps
// between the track's frames (the track runs at half the device rate).
int32_t Expected(const std::vector<uint8_t>& data, uint64_t deviceFrame, int channel) {
  const size_t frames = data.size() / 4;
  const size_t index = (deviceFrame / 2) % frames;
  auto sample = [&](size_t frame) {
    return static_cast<int32_t>(
        static_cast<int16_t>(platform::LoadLe16(&data[4 * frame + 2 * channel])));
  };
  const int32_t a = sample(index);
  if (deviceFrame % 2 == 0) return a;
  const int32_t b = sample((index + 1) % frames);
  return a + static_cast<int32_t>((static_cast<int64_t>(b - a) * 0x80000000ll) >> 32);
}

TEST_F(GeneratedMusicTest, TheTitleMusicArrivesSampleForSample) {
  const std::string dataDir = TARVOLA_DATA_DIR;
  if (!std::filesystem::exists(dataDir + "/stn001/title.bgm")) GTEST_SKIP() << "content not built";
  std::vector<uint8_t> data;
  std::unique_ptr<WaveFormat> format;
  ASSERT_EQ(LoadWave(dataDir + "/stn001/title.bgm", data, format), kWaveOk);
  ASSERT_EQ(WavePcmFormat(*format).samplesPerSec, 22050u);
  ASSERT_EQ(WavePcmFormat(*format).channels, 2);
  platform::SetContentDir(dataDir);
  InitSound(window);
  LoadMusic(".\\stn001\\title.bgm");
  ASSERT_EQ(musicStream.lastOpenResult, kStreamOpened);
  const uint64_t start = NowFrame();
  PlayMusic();
  Advance(4000000);
  size_t wrong = 0;
  for (uint64_t k = 0; k < 4 * 44100; ++k) {
    wrong += Left(start + k) != Expected(data, k, 0) || Right(start + k) != Expected(data, k, 1);
  }
  EXPECT_EQ(wrong, 0u);
}

}  // namespace
