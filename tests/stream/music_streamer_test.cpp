// The music streamer heard through the headless mixer, whose timer ticks
// fall at exact virtual times: the mixed sound must be the track sample for
// sample, across every refill and every loop point, and centred.
#include "engine/audio/stream/music_streamer.h"

#include <filesystem>

#include "engine/audio/sound.h"
#include "engine/audio/stream/effect_controls.h"
#include "engine/audio/stream/sound_gate.h"
#include "engine/platform/content_path.h"
#include "engine/platform/platform.h"
#include "tests/stream/stream_fixture.h"

namespace {

using stream_testing::Chunk;
using stream_testing::FormatChunkBytes;
using stream_testing::PcmWave;
using stream_testing::RiffBytes;
using stream_testing::Samples16;
using stream_testing::StreamTest;

// Frame i of a test track: a value that tells frames apart, never 0.
int16_t Ramp(uint64_t i) {
  return static_cast<int16_t>((static_cast<int64_t>(i * 7 % 20011) - 10000) | 1);
}

// A 44100 Hz 16-bit stereo track (the device's own layout, so the mix is
// exact) with the same ramp on both channels.
std::vector<uint8_t> RampTrack(uint32_t frames) {
  std::vector<int16_t> samples;
  for (uint32_t i = 0; i < frames; ++i) {
    samples.push_back(Ramp(i));
    samples.push_back(Ramp(i));
  }
  return PcmWave(44100, 16, 2, Samples16(samples));
}

class MusicStreamerTest : public StreamTest {
 protected:
  void SetUp() override {
    StreamTest::SetUp();
    InitSound(window);
    ASSERT_EQ(soundAvailable, 1);
  }
  // Frames [start, start + count) of the mix against the track from its
  // frame `from`; gives the first frame that differs, or -1.
  int64_t FirstMismatch(uint64_t start, uint64_t count, uint32_t trackFrames, uint64_t from = 0) {
    for (uint64_t k = 0; k < count; ++k) {
      const int16_t want = Ramp((from + k) % trackFrames);
      if (Left(start + k) != want || Right(start + k) != want) return static_cast<int64_t>(k);
    }
    return -1;
  }
  size_t SilentFrames(uint64_t start, uint64_t count) {
    size_t n = 0;
    for (uint64_t k = 0; k < count; ++k) n += Left(start + k) == 0 && Right(start + k) == 0;
    return n;
  }
};

TEST_F(MusicStreamerTest, TheMixIsTheTrackSampleForSampleAcrossRefillsAndLoopPoints) {
  // Longer than the 1.2 s buffer, shorter (it fills the buffer several times), one frame.
  for (uint32_t frames : {70001u, 9000u, 1u}) {
    const std::string name = "t" + std::to_string(frames) + ".bgm";
    Write(name, RampTrack(frames));
    LoadMusic(name.c_str());
    ASSERT_EQ(musicStream.lastOpenResult, kStreamOpened);
    EXPECT_EQ(musicStream.bufferBytes, 44100u * 4 * 120 / 100);
    EXPECT_EQ(platform::SoundBufferPan(musicStream.streamBuffer), 0);  // centred
    Advance(3000);
    const uint64_t start = NowFrame();
    PlayMusic();
    Advance(3000000);
    EXPECT_EQ(FirstMismatch(start, 3 * 44100, frames), -1) << frames;
  }
}

TEST_F(MusicStreamerTest, PlayAfterStopAndPlayWhilePlayingStartFromTheBeginning) {
  Write("song.bgm", RampTrack(100000));
  LoadMusic("song.bgm");
  PlayMusic();
  Advance(1700000);  // past the first buffer's worth
  StopMusic();
  const uint64_t stopped = NowFrame();
  Advance(200000);
  EXPECT_EQ(SilentFrames(stopped, 8820), 8820u);
  const uint64_t start = NowFrame();
  PlayMusic();
  Advance(700000);
  const uint64_t restart = NowFrame();
  PlayMusic();
  Advance(2000000);
  EXPECT_EQ(FirstMismatch(start, restart - start, 100000), -1);
  EXPECT_EQ(FirstMismatch(restart, 2 * 44100, 100000), -1);
}

TEST_F(MusicStreamerTest, EachTrackGetsABufferOfItsOwnBytesPerSecondInWholeBlocks) {
  struct Case {
    uint32_t rate;
    uint16_t bits, channels;
    uint32_t bufferBytes;
  } cases[] = {
      {11025, 8, 1, 13230},
      {22050, 16, 2, 105840},
      {11113, 16, 2, 53340},  // 53342.4 bytes, rounded down to 4-byte frames
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StreamBufferBytes(platform::MakePcmFormat(c.rate, c.bits, c.channels)),
              c.bufferBytes);
    Write("x.bgm", PcmWave(c.rate, c.bits, c.channels, std::vector<uint8_t>(400, 0x90)));
    LoadMusic("x.bgm");
    EXPECT_EQ(platform::SoundBufferBytes(musicStream.streamBuffer), c.bufferBytes);
  }
  EXPECT_EQ(StreamBufferBytes(platform::MakePcmFormat(0, 16, 2)), 0u);
}

TEST_F(MusicStreamerTest, OpenResultsAndCallsAfterAFailedLoad) {
  Write("float.bgm",
        RiffBytes({{"fmt ", FormatChunkBytes(3, 1, 44100, 32)}, {"data", {0, 0, 0, 0}}}));
  Write("nodata.bgm", RiffBytes({{"fmt ", FormatChunkBytes(1, 1, 11025, 8)}}));
  Write("24bit.bgm", PcmWave(44100, 24, 2, std::vector<uint8_t>(60, 0)));
  std::vector<uint8_t> lying = FormatChunkBytes(1, 1, 11025, 8);
  platform::StoreLe32(lying.data() + 8, 250000000);  // bytes per second that do not match
  Write("lying.bgm", RiffBytes({{"fmt ", lying}, {"data", {0x80, 0x80}}}));
  Write("text.bgm", {'h', 'e', 'l', 'l', 'o'});
  std::filesystem::create_directories(Dir() + "/folder.bgm");
  struct Case {
    const char* file;
    int32_t result;
    const char* problem;  // as the log line names it
  } cases[] = {
      {"missing.bgm", kStreamCannotOpen, "is missing"},
      {"folder.bgm", kStreamCannotOpen, "is a folder, not a file"},
      {"text.bgm", kStreamCannotOpen, "is not RIFF WAVE"},
      {"float.bgm", kStreamNotPcm, "is not PCM"},
      {"nodata.bgm", kStreamNoData, "has no data chunk"},
      {"24bit.bgm", kStreamNoBuffer, "has a PCM format that cannot be played"},
      {"lying.bgm", kStreamNoBuffer, "has a PCM format that cannot be played"},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    LoadMusic(c.file);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(said.ends_with("the music " + Dir() + "/" + c.file + " " + c.problem + "\n"))
        << said;
    EXPECT_EQ(musicStream.lastOpenResult, c.result) << c.file;
    EXPECT_EQ(musicStream.streamLoaded, 0);
    EXPECT_EQ(musicStream.streamFile, nullptr);
    PlayMusic();
    EXPECT_EQ(musicStream.timerRunning, 0);
    StopMusic();
  }
  EXPECT_TRUE(Boxes().empty());  // opening failures give no box
}

TEST_F(MusicStreamerTest, AnEmptyDataChunkPlaysSilence) {
  Write("empty.bgm", PcmWave(11025, 8, 1, {}));
  LoadMusic("empty.bgm");
  ASSERT_EQ(musicStream.lastOpenResult, kStreamOpened);
  const uint64_t start = NowFrame();
  PlayMusic();
  Advance(500000);
  EXPECT_EQ(SilentFrames(start, 22050), 22050u);
}

TEST_F(MusicStreamerTest, AFailedSeekBackStreamsSilenceAndTheMusicStillStops) {
  // Another "data" chunk follows the track: it must not be streamed.
  std::vector<int16_t> other(2 * 4000, 0x4000);
  std::vector<uint8_t> file = RampTrack(9000);
  const std::vector<uint8_t> tail = RiffBytes({{"data", Samples16(other)}});
  file.insert(file.end(), tail.begin() + 12, tail.end());
  platform::StoreLe32(file.data() + 4, static_cast<uint32_t>(file.size() - 8));
  Write("song.bgm", file);
  LoadMusic("song.bgm");
  const uint64_t start = NowFrame();
  PlayMusic();
  Advance(100000);
  musicStream.riffChunk.dataOffset = 0xFFFFFFFFu;  // the seek back now fails
  Advance(2000000);
  EXPECT_EQ(soundAvailable, 0);  // as a failed seek always did
  size_t other16384 = 0;
  for (uint64_t k = 0; k < 2 * 44100; ++k) other16384 += Left(start + k) == 0x4000;
  EXPECT_EQ(other16384, 0u);
  EXPECT_EQ(SilentFrames(start + 2 * 44100 - 8820, 8820), 8820u);
  // The sound is off, yet the music stops and its timer is gone.
  EXPECT_EQ(musicStream.timerRunning, 1);
  StopMusic();
  EXPECT_EQ(musicStream.timerRunning, 0);
  EXPECT_EQ(musicStream.streamPlaying, 0);
  ShutdownSound(window);
  EXPECT_EQ(musicStream.streamLoaded, 0);
  EXPECT_FALSE(streamSound.running);
}

TEST_F(MusicStreamerTest, ALostBufferIsRestoredAndPlaysAgain) {
  Write("song.bgm", RampTrack(30000));
  LoadMusic("song.bgm");
  PlayMusic();
  Advance(500000);
  platform::LoseAllSoundBuffers();
  Advance(300000);
  EXPECT_EQ(platform::SoundBufferStatus(musicStream.streamBuffer) & platform::kSoundPlaying,
            platform::kSoundPlaying);
  const uint64_t now = NowFrame();
  EXPECT_LT(SilentFrames(now - 4410, 4410), 10u);
}

TEST_F(MusicStreamerTest, TheRecordingOfARunHoldsTheTrackAndTheTimerStopsWithTheRun) {
  platform::RunOptions options;
  options.audioOut = Dir() + "/out.wav";
  ShutdownSound(window);
  platform::CloseAudioDevice();
  platform::StartWith(backend.get(), options);
  platform::SetContentDir(Dir());
  backend->clock.microseconds = 0;
  InitSound(window);
  Write("song.bgm", RampTrack(60000));
  LoadMusic("song.bgm");
  PlayMusic();
  backend->clock.microseconds = 2000000;
  platform::CatchUpAudio();  // as the run's event pumps do
  platform::Finish(0);       // without ShutdownSound: the run's end stops the timer first
  EXPECT_FALSE(streamSound.running);
  EXPECT_EQ(musicStream.timerRunning, 0);
  std::vector<uint8_t> data;
  std::unique_ptr<WaveFormat> format;
  ASSERT_EQ(LoadWave(options.audioOut, data, format), kWaveOk);
  EXPECT_EQ(WavePcmFormat(*format).samplesPerSec, 44100u);
  ASSERT_EQ(data.size(), 2u * 44100 * 4);
  size_t wrong = 0;
  for (uint32_t k = 0; k < 2 * 44100; ++k) {
    const int16_t left = static_cast<int16_t>(platform::LoadLe16(&data[4 * k]));
    wrong += left != Ramp(k % 60000);
  }
  EXPECT_EQ(wrong, 0u);
}

}  // namespace
