// The music calls on the classic back end, heard through the headless mixer.
#include <cstdlib>
#include <filesystem>

#include "engine/audio/classic/music_tracks.h"
#include "engine/audio/sound.h"
#include "engine/platform/content_path.h"
#include "tests/audio/audio_fixture.h"

namespace {

using audio_testing::AudioTest;
using audio_testing::PcmWave;

// A 44100 Hz 16-bit mono track of `frames` frames whose frame i is i + 1,
// so every position of the loop can be recognised in the mix.
std::vector<uint8_t> RampTrack(int frames) {
  std::vector<uint8_t> data;
  for (int i = 0; i < frames; ++i) {
    data.push_back(static_cast<uint8_t>(i + 1));
    data.push_back(static_cast<uint8_t>((i + 1) >> 8));
  }
  return PcmWave(44100, 16, 1, data);
}

class MusicTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    InitSound(window);
  }
  void TearDown() override {
    ShutdownSound(window);
    AudioTest::TearDown();
  }
};

TEST_F(MusicTest, TrackRepeatsSampleForSampleAcrossItsLoopPoint) {
  WriteTempFile("loop.bgm", RampTrack(1000));
  LoadMusic(".\\loop.bgm");
  Advance(3000);
  EXPECT_EQ(Left(NowFrame() - 1), 0);  // loaded, not playing yet
  const uint64_t start = NowFrame();
  PlayMusic();
  Advance(100000);  // more than four times round
  for (uint64_t i = start; i < NowFrame(); ++i) {
    ASSERT_EQ(Left(i), static_cast<int16_t>((i - start) % 1000 + 1)) << "frame " << i - start;
  }
}

TEST_F(MusicTest, StopSilencesWithinOneDeviceBufferAndPlayStartsOver) {
  WriteTempFile("loop.bgm", RampTrack(30000));
  LoadMusic("loop.bgm");
  PlayMusic();
  Advance(200000);
  const uint64_t stop = NowFrame();
  StopMusic();
  Advance(100000);
  for (uint64_t i = stop + platform::AudioDeviceBufferFrames(); i < NowFrame(); ++i) {
    ASSERT_EQ(Left(i), 0) << i - stop;
  }
  const uint64_t again = NowFrame();
  PlayMusic();
  Advance(10000);
  EXPECT_EQ(Left(again), 1);  // from its beginning, not from where it stopped
  EXPECT_EQ(Left(again + 100), 101);
  // PlayMusic while playing starts it over too.
  const uint64_t restart = NowFrame();
  PlayMusic();
  Advance(1000);
  EXPECT_EQ(Left(restart), 1);
}

TEST_F(MusicTest, FailedLoadShowsTheBoxOncePerLoadAndLeavesNoTrack) {
  WriteTempFile("good.bgm", RampTrack(100));
  WriteTempFile("adpcm.bgm", audio_testing::RiffBytes(
                                 {{"fmt ", audio_testing::FormatChunkBytes(2, 1, 22050, 4)}, {"data", {1, 2}}}));
  LoadMusic("good.bgm");
  PlayMusic();
  Advance(10000);
  struct Case {
    const char* file;
    size_t boxes;
    const char* problem;  // the log line's: the box names no file; said once a run
  };
  for (const Case& c : {Case{"missing.bgm", 1, "is missing"}, Case{"missing.bgm", 2, nullptr},
                        Case{"adpcm.bgm", 3, "is not PCM"}}) {
    testing::internal::CaptureStderr();
    LoadMusic(c.file);
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_EQ(Boxes().size(), c.boxes) << c.file;
    EXPECT_EQ(Boxes().back(), "DirectMusic|Media not found, sample will now quit");
    if (!c.problem) {
      EXPECT_EQ(said.find("the music"), std::string::npos) << said;
      continue;
    }
    EXPECT_TRUE(said.ends_with("the music " + TempDir() + "/" + c.file + " " + c.problem + "\n"))
        << said;
  }
  // The track that was sounding goes on until stopped; nothing new plays.
  StopMusic();
  PlayMusic();
  const uint64_t silent = NowFrame();
  Advance(50000);
  for (uint64_t i = silent; i < NowFrame(); ++i) ASSERT_EQ(Left(i), 0) << i - silent;
  LoadMusic("good.bgm");
  EXPECT_EQ(Boxes().size(), 3u);
}

TEST_F(MusicTest, ANewTrackReplacesTheOneSoundingWhenPlayed) {
  WriteTempFile("a.bgm", RampTrack(40000));
  std::vector<uint8_t> flat;
  for (int i = 0; i < 4000; ++i) flat.insert(flat.end(), {0x00, 0x10});  // 4096
  WriteTempFile("b.bgm", PcmWave(44100, 16, 1, flat));
  LoadMusic("a.bgm");
  PlayMusic();
  Advance(100000);
  LoadMusic("b.bgm");  // a scene loads its track while the old one still sounds
  Advance(10000);
  EXPECT_NE(Left(NowFrame() - 1), 4096);
  const uint64_t play = NowFrame();
  PlayMusic();
  Advance(100000);
  for (uint64_t i = play; i < NowFrame(); ++i) ASSERT_EQ(Left(i), 4096) << i - play;
}

TEST_F(MusicTest, EmptyTrackPlaysSilence) {
  WriteTempFile("empty.bgm", PcmWave(22050, 16, 2, {}));
  LoadMusic("empty.bgm");
  PlayMusic();
  const uint64_t start = NowFrame();
  Advance(10000);
  EXPECT_TRUE(Boxes().empty());
  for (uint64_t i = start; i < NowFrame(); ++i) ASSERT_EQ(Left(i), 0);
}

// The generated tracks loop without a seam: at the loop point the mix runs
// from the last sample straight into the first one.
TEST_F(MusicTest, GeneratedTracksLoopSeamlessly) {
  const std::string dataDir = TARVOLA_DATA_DIR;
  if (!std::filesystem::exists(dataDir + "/stn001/title.bgm")) GTEST_SKIP() << "content not built";
  platform::SetContentDir(dataDir);
  for (const char* track : {".\\stn001\\title.bgm", ".\\stn101\\bgm01.bgm", ".\\stn101\\bgm02.bgm",
                            ".\\stn101\\ending.bgm", ".\\stn001\\prologue.bgm"}) {
    LoadMusic(track);
    ASSERT_NE(music.currentSegment, nullptr) << track;
    const platform::PcmFormat format = platform::SoundBufferFormat(music.currentSegment);
    const uint32_t frames = platform::SoundBufferBytes(music.currentSegment) / format.blockAlign;
    const double seconds = static_cast<double>(frames) / format.samplesPerSec;
    EXPECT_GE(seconds, 30.0) << track;
    EXPECT_LE(seconds, 90.0) << track;
    const uint64_t start = NowFrame();
    PlayMusic();
    Advance(static_cast<uint64_t>(seconds * 1e6) + 20000);
    StopMusic();
    // Device frames per track frame; the loop point in device frames.
    const uint64_t loop = start + static_cast<uint64_t>(frames) * platform::AudioDeviceRate() / format.samplesPerSec;
    int maxStep = 0, loopStep = 0;
    for (uint64_t i = start + 1; i < loop - 1; ++i) maxStep = std::max(maxStep, std::abs(Left(i) - Left(i - 1)));
    for (uint64_t i = loop - 4; i < loop + 4; ++i) loopStep = std::max(loopStep, std::abs(Left(i) - Left(i - 1)));
    EXPECT_LE(loopStep, maxStep) << track;
    EXPECT_GT(maxStep, 1000) << track;  // it is music, not silence
  }
}

}  // namespace
