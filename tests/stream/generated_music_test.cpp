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

// Four seconds of a 22050 Hz track run through a buffer of 1.2 seconds, so the buffer turns over
// three times.
TEST_F(GeneratedMusicTest, TheTitleMusicArrivesSampleForSample) {
  const std::string dataDir = TARVOLA_DATA_DIR;
  if (!std::filesystem::exists(dataDir + "/stn001/title.bgm")) GTEST_SKIP() << "content not built";
  std::vector<uint8_t> data;
  std::unique_ptr<WaveFormat> format;
  // Reads the whole track straight from disk as the reference, without the streamer.
  ASSERT_EQ(LoadWave(dataDir + "/stn001/title.bgm", data, format), kWaveOk);
  // HalfRateTrackAt relies on the track having half the device's 44100 Hz and two channels.
  ASSERT_EQ(WavePcmFormat(*format).samplesPerSec, 22050u);
  ASSERT_EQ(WavePcmFormat(*format).channels, 2);
  // Needed before LoadMusic, whose path is relative to the content folder.
  platform::SetContentDir(dataDir);
  InitSound(window);
  LoadMusic(".\\stn001\\title.bgm");
  ASSERT_EQ(musicStream.lastOpenResult, kStreamOpened);
  const uint64_t start = NowFrame();
  PlayMusic();
  Advance(4000000);
  size_t wrong = 0;
  for (uint64_t k = 0; k < 4 * 44100; ++k) {
    // A frame counts once, whether one channel differs or both.
    wrong += Left(start + k) != stream_testing::HalfRateTrackAt(data, k, 0) ||
             Right(start + k) != stream_testing::HalfRateTrackAt(data, k, 1);
  }
  EXPECT_EQ(wrong, 0u);
}

}  // namespace
