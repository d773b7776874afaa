// The streaming back end's effects, heard through the headless mixer:
// five copies a control, the volume conversion, reuse of a file's control,
// the boxes of each failure and a start-up that keeps nothing when it fails.
#include "engine/audio/stream/effect_controls.h"

#include <cstdint>

#include "engine/audio/sound.h"
#include "engine/audio/stream/music_streamer.h"
#include "engine/audio/stream/sound_gate.h"
#include "engine/platform/audio/mixer_state.h"
#include "tests/stream/stream_fixture.h"

namespace {

using stream_testing::FormatChunkBytes;
using stream_testing::PcmWave;
using stream_testing::RiffBytes;
using stream_testing::StreamTest;

// 8-bit 0x84 is +1024 in the mixer; an 11025 Hz byte lasts 4 device frames.
constexpr int16_t kVoice = 1024;

// Every effect these tests write holds a constant level, so the mixed output divided by kVoice
// counts the copies sounding at that frame.
class EffectControlsTest : public StreamTest {
 protected:
  // Writes an 8-bit mono file of the one byte 0x84: (0x84 - 0x80) * 256 gives the 1024 of kVoice.
  // Its length in device frames is bytes * 4, as 44100 / 11025 is 4.
  void Effect(const std::string& name, size_t bytes) {
    Write(name, PcmWave(11025, 8, 1, std::vector<uint8_t>(bytes, 0x84)));
  }
  // A handle is the control's index in the list. at() throws for a handle outside the list, so a
  // test that uses a stale one fails instead of reading past the end.
  EffectControl& Control(EffectHandle h) {
    return *streamSound.controlList.at(static_cast<size_t>(h));
  }
  // Counts under the mixer's own lock. The primary buffer is included, so a started sound system
  // with no effects gives 1, not 0.
  size_t MixerBuffers() {
    std::lock_guard lock(platform::mixer.mutex);
    return platform::mixer.buffers.size();
  }
};

TEST_F(EffectControlsTest, FiveShotsSoundAtOnceAndASixthIsSilent) {
  Effect("shot.sfx", 2000);  // 8000 device frames
  InitSound(window);
  ASSERT_EQ(soundAvailable, 1);
  const EffectHandle shot = LoadEffect(window, ".\\shot.sfx");
  ASSERT_NE(shot, kNoEffect);
  // Advance takes microseconds: 10000 are 441 frames at 44100 Hz.
  Advance(10000);
  const uint64_t start = NowFrame();
  // No time passes between the calls, so the five copies start on the same frame and the sixth
  // call finds all of them busy.
  for (int i = 0; i < 6; ++i) PlayEffect(window, shot);
  Advance(200000);
  EXPECT_EQ(Left(start), 5 * kVoice);
  EXPECT_EQ(Right(start + 7999), 5 * kVoice);
  EXPECT_EQ(Left(start + 8000), 0);
  // Staggered: each shot adds a voice; a finished copy is used again.
  const uint64_t again = NowFrame();
  // The shots start 441 frames apart, and the sixth comes at frame 2205, long before the first
  // ends at 8000, so no copy is free for it either.
  for (int i = 0; i < 6; ++i) {
    PlayEffect(window, shot);
    Advance(10000);
  }
  // The fifth shot starts at 441 * 4 = 1764, so ten frames later all five overlap and the sum is
  // 5120.
  EXPECT_EQ(Left(again + 441 * 4 + 10), 5 * kVoice);
  EXPECT_EQ(Left(again + 441 * 5 + 10), 5 * kVoice);  // the sixth found no free copy
  // 8820 frames pass, more than a whole shot, so each copy has finished and the next play gives a
  // single voice.
  Advance(200000);
  const uint64_t later = NowFrame();
  PlayEffect(window, shot);
  Advance(10000);
  EXPECT_EQ(Left(later + 10), kVoice);
}

// The mixer takes hundredths of a decibel: level 300 gives 300 * 10 - 4000 = -1000, which is 10 dB
// down, and level 400 gives 0, full volume.
TEST_F(EffectControlsTest, VolumeLevelsSetLevelTimesTenLess4000OnEveryCopy) {
  Effect("warning.snd", 100);
  InitSound(window);
  const EffectHandle warning = LoadEffect(window, "warning.snd");
  ASSERT_NE(warning, kNoEffect);
  for (const auto& [level, hundredths] :
       {std::pair{300, -1000}, {0, -4000}, {400, 0}, {123, -2770}}) {
    SetEffectVolume(warning, level);
    EXPECT_EQ(Control(warning).volume, level);
    // A play may pick whichever copy is free, so a copy left at the old volume would make some
    // shots louder than others.
    for (platform::SoundBuffer* copy : Control(warning).copies) {
      EXPECT_EQ(platform::SoundBufferVolume(copy), hundredths) << level;
    }
  }
  // A level from a damaged configuration is held to 0..400.
  for (const auto& [level, held] : {std::pair{1000, 400}, {-1, 0}, {INT32_MIN, 0}}) {
    // The level has to be limited before it is multiplied: INT32_MIN times ten does not fit in 32
    // bits. 1000 is held to 400 and so gives 0.
    SetEffectVolume(warning, level);
    EXPECT_EQ(Control(warning).volume, held) << level;
    EXPECT_EQ(platform::SoundBufferVolume(Control(warning).copies[0]), held * 10 - 4000) << level;
  }
  // Centred and at the file's own rate.
  EXPECT_EQ(platform::SoundBufferPan(Control(warning).copies[4]), 0);
  EXPECT_EQ(platform::SoundBufferFrequency(Control(warning).copies[4]), 11025u);
}

TEST_F(EffectControlsTest, AScreenEnteredAgainGetsItsControlsBackAtFullVolume) {
  for (const char* name : {"cursormv.snd", "selected.snd", "warning.snd"}) Effect(name, 40);
  InitSound(window);
  // A thousand trips between the top menu and the options menu.
  for (int trip = 0; trip < 1000; ++trip) {
    // The handles follow the order of first loading, and must stay 0, 1 and 2 on every later trip.
    ASSERT_EQ(LoadEffect(window, "selected.snd"), 0);
    ASSERT_EQ(LoadEffect(window, "cursormv.snd"), 1);
    const EffectHandle warning = LoadEffect(window, "warning.snd");
    ASSERT_EQ(warning, 2);
    // From the second trip on this shows that loading resets the volume, since the trip before
    // left the copies at 100 * 10 - 4000 = -3000.
    EXPECT_EQ(platform::SoundBufferVolume(Control(warning).copies[0]), 0);
    SetEffectVolume(warning, 100);
  }
  EXPECT_EQ(streamSound.controlList.size(), 3u);
  EXPECT_TRUE(Boxes().empty());
  // The 81st distinct file is still refused.
  for (int i = 3; i <= 80; ++i) Effect("e" + std::to_string(i) + ".snd", 8);
  // Handles 0 to 2 are taken, so files e3 to e79 get the handle of their own number and bring the
  // list to 80 controls.
  for (int i = 3; i < 80; ++i)
    ASSERT_EQ(LoadEffect(window, ("e" + std::to_string(i) + ".snd").c_str()), i);
  // e80.snd was written above, so its refusal comes from the full list and not from a missing
  // file.
  EXPECT_EQ(LoadEffect(window, "e80.snd"), kNoEffect);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0], "Hold on a sec...|No more controls allowed");
  EXPECT_EQ(LoadEffect(window, "e79.snd"), 79);  // a loaded file still comes back
}

TEST_F(EffectControlsTest, EachLoadFailureShowsItsBoxAndGivesNone) {
  Write("tag3.snd",
        RiffBytes({{"fmt ", FormatChunkBytes(3, 1, 11025, 32)}, {"data", {0, 0, 0, 0}}}));
  std::vector<uint8_t> cut = PcmWave(11025, 8, 1, std::vector<uint8_t>(100, 0x84));
  // Half of the 100 sample bytes go, while the header still announces 100.
  cut.resize(cut.size() - 50);
  Write("cut.snd", cut);
  Write("24bit.snd", PcmWave(11025, 24, 1, std::vector<uint8_t>(30, 0)));
  Write("empty.snd", PcmWave(11025, 8, 1, {}));
  InitSound(window);
  struct Case {
    const char* file;
    const char* box;
    const char* problem;  // the log line's, for the boxes that name no file
  } cases[] = {
      {"missing.snd", "Invalid Wave File|Wave files must be PCM format!", "is missing"},
      {"tag3.snd", "Invalid Wave File|Wave files must be PCM format!", "is not a PCM wave"},
      {"cut.snd", "Cannot load wave|Bad wave file or file too big to fit in memory",
       "has no data chunk, or one shorter than its header says"},
      {"24bit.snd", "Direct Sound Error|Cannot create new buffer", nullptr},
      {"empty.snd", "Direct Sound Error|Cannot create new buffer", nullptr},
  };
  for (const Case& c : cases) {
    const size_t before = Boxes().size();
    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadEffect(window, c.file), kNoEffect) << c.file;
    const std::string said = testing::internal::GetCapturedStderr();
    if (c.problem) {
      // Only the end of the output is compared, so text before the message does not matter.
      EXPECT_TRUE(said.ends_with("the effect " + Dir() + "/" + c.file + " " + c.problem + "\n"))
          << said;
    }
    ASSERT_EQ(Boxes().size(), before + 1) << c.file;
    EXPECT_EQ(Boxes().back(), c.box) << c.file;
  }
  EXPECT_TRUE(streamSound.controlList.empty());
  // A load that fails after it has begun must give back what it took; a leaked copy would raise
  // this count.
  EXPECT_EQ(MixerBuffers(), 1u);  // the primary buffer only
  // These two calls have no expectation of their own: they pass by returning without touching a
  // control.
  PlayEffect(window, kNoEffect);
  SetEffectVolume(kNoEffect, 100);
}

// Wave files as other programs write them, in layouts the device cannot
// take: the box names neither file nor reason, so the log does, once a run
// however often the screen loads it; each load still shows its box.
TEST_F(EffectControlsTest, ALayoutTheDeviceCannotTakeIsNamedOnceWithItsLayout) {
  struct Case {
    const char* name;
    const char* sox;
    const char* problem;
  } cases[] = {
      {"c3b24.snd", "-b 24 -c 3 -t wavpcm", "has 3 channels of 24 bits"},
      {"c5b16.snd", "-b 16 -c 5 -t wavpcm", "has 5 channels of 16 bits"},
      {"c2b32.snd", "-b 32 -c 2 -t wavpcm", "has 2 channels of 32 bits"},
  };
  InitSound(window);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> bytes = audio_testing::SoxWave(c.sox);
    // The skip leaves the whole test, so the remaining layouts are not tried either.
    if (bytes.empty()) GTEST_SKIP() << "sox is not installed";
    const std::string path = Write(c.name, bytes);
    const size_t boxes = Boxes().size();
    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadEffect(window, c.name), kNoEffect);
    EXPECT_EQ(LoadEffect(window, c.name), kNoEffect);
    // The capture spans both loads and the comparison is exact, so a second log line would fail
    // it, while the two boxes are counted separately below.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "the effect " + path + " " + c.problem +
                  "; effects play 8- or 16-bit mono or stereo PCM\n");
    EXPECT_EQ(Boxes().size(), boxes + 2);
  }
}

// The channels carry different values, so swapped or merged channels would show.
TEST_F(EffectControlsTest, AStereo16BitEffectPlaysAtItsOwnRateAndWidth) {
  std::vector<int16_t> lr;
  for (int i = 0; i < 220; ++i) {
    lr.push_back(1000);
    lr.push_back(-2000);
  }
  Write("wide.sfx", PcmWave(22050, 16, 2, stream_testing::Samples16(lr)));
  InitSound(window);
  const EffectHandle wide = LoadEffect(window, "wide.sfx");
  ASSERT_NE(wide, kNoEffect);
  const uint64_t start = NowFrame();
  PlayEffect(window, wide);
  Advance(20000);
  EXPECT_EQ(Left(start + 100), 1000);
  EXPECT_EQ(Right(start + 100), -2000);
  EXPECT_EQ(Left(start + 438), 1000);  // 220 frames at 22050 Hz: 440 device frames
  EXPECT_EQ(Left(start + 441), 0);
}

TEST_F(EffectControlsTest, EmptyCopiesAreSkippedAndAFailingPlayShowsItsBoxOnce) {
  Effect("shot.sfx", 2000);
  InitSound(window);
  const EffectHandle shot = LoadEffect(window, "shot.sfx");
  EffectControl& control = Control(shot);
  // Two copies whose creation failed.
  for (int i : {0, 3}) {
    // The pointer is cleared as well as released, which leaves copies 1, 2 and 4 to play.
    platform::ReleaseSoundBuffer(control.copies[i]);
    control.copies[i] = nullptr;
  }
  const uint64_t start = NowFrame();
  for (int i = 0; i < 5; ++i) PlayEffect(window, shot);
  // The volume call also has to step over the empty copies. Level 400 is full volume, so the three
  // voices still add up to 3072.
  SetEffectVolume(shot, 400);
  Advance(10000);
  EXPECT_EQ(Left(start + 10), 3 * kVoice);
  EXPECT_TRUE(Boxes().empty());
  // 22050 frames let the 8000-frame shots end, so the plays below find free copies and fail
  // because the buffers are lost, not because they are busy.
  Advance(500000);
  platform::LoseAllSoundBuffers();
  for (int i = 0; i < 10; ++i) PlayEffect(window, shot);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0], "Direct Sound Error|Cannot start playing");
  // Shutdown meets the two empty copies too, and must still release the other three and the
  // primary buffer.
  ShutdownSound(window);
  EXPECT_EQ(MixerBuffers(), 0u);
}

TEST_F(EffectControlsTest, AFailedStartUpKeepsNothingAndLeavesEveryCallSilent) {
  Effect("shot.sfx", 100);
  // The track exists and is playable, so music that does not load below is down to the failed
  // start-up alone.
  Write("song.bgm", PcmWave(44100, 16, 2, std::vector<uint8_t>(4000, 0x10)));
  struct Case {
    int step;
    const char* box;  // "" for none
  } cases[] = {
      {2, "DirectSound Demo|ACM Metrics failed, aborting"},
      {3, "DirectSound Demo|Out of Memory"},
      {4, "DirectSound Demo|Failed to initialize COM library"},
      {5, "DirectSound Demo|Failed to create DirectSound COM object"},
      {6, ""},
      {7, "DirectSound Demo|DirectSound SetCooperativeLevel failed"},
      {8, "DirectSound Demo|Cannot create primary buffer"},
      {9, ""},
  };
  for (const Case& c : cases) {
    const size_t before = Boxes().size();
    // Has to be set before InitSound, which then fails at that step. Steps 6 and 9 fail without a
    // box.
    streamSound.failStartupStep = c.step;
    InitSound(window);
    EXPECT_EQ(soundAvailable, 0) << c.step;
    EXPECT_FALSE(streamSound.running);
    EXPECT_EQ(streamSound.primaryBuffer, nullptr) << c.step;
    EXPECT_TRUE(streamSound.primaryFormat.empty()) << c.step;
    EXPECT_FALSE(streamSound.comInitialised) << c.step;
    EXPECT_EQ(MixerBuffers(), 0u) << c.step;
    // An empty box text starts with the terminating zero, so *c.box is false and no new box is
    // expected.
    ASSERT_EQ(Boxes().size(), before + (*c.box ? 1 : 0)) << c.step;
    if (*c.box) {
      EXPECT_EQ(Boxes().back(), c.box);
    }
    // Nothing sounds and no further box is shown.
    EXPECT_EQ(LoadEffect(window, "shot.sfx"), kNoEffect);
    // With the sound on, a missing file shows a box; after a failed start-up the load must give up
    // before it looks at the file.
    EXPECT_EQ(LoadEffect(window, "missing.sfx"), kNoEffect);
    LoadMusic("song.bgm");
    PlayMusic();
    StopMusic();
    EXPECT_EQ(musicStream.streamLoaded, 0);
    EXPECT_EQ(Boxes().size(), before + (*c.box ? 1 : 0)) << c.step;
    ShutdownSound(window);
  }
  // The same process now starts normally, which shows that the eight failed attempts left nothing
  // behind that blocks a later one.
  streamSound.failStartupStep = 0;
  InitSound(window);
  EXPECT_EQ(soundAvailable, 1);
  EXPECT_EQ(streamSound.primaryFormat.size(), kLargestFormatBytes);
  // The status is a set of bits, so only the playing bit is compared. The primary buffer plays
  // from start-up on, before any effect does.
  EXPECT_EQ(platform::SoundBufferStatus(streamSound.primaryBuffer) & platform::kSoundPlaying,
            platform::kSoundPlaying);
}

TEST_F(EffectControlsTest, ShutdownReleasesEverythingAndTurnsTheSoundOff) {
  Effect("shot.sfx", 4000);
  Write("song.bgm", PcmWave(44100, 16, 2, std::vector<uint8_t>(4000, 0x10)));
  InitSound(window);
  const EffectHandle shot = LoadEffect(window, "shot.sfx");
  PlayEffect(window, shot);
  LoadMusic("song.bgm");
  PlayMusic();
  // 4410 frames pass and the effect lasts 16000, so shutdown comes while its copy is still
  // playing.
  Advance(100000);
  ShutdownSound(window);
  EXPECT_EQ(soundAvailable, 0);
  EXPECT_TRUE(streamSound.controlList.empty());
  EXPECT_EQ(musicStream.streamLoaded, 0);
  EXPECT_EQ(musicStream.timerRunning, 0);
  EXPECT_EQ(platform::AudioDeviceRate(), 0u);  // the device is closed
  // The handle is stale, as the list it indexed is now empty, so the call has to stop before it
  // looks the control up.
  PlayEffect(window, shot);                    // silent, harmless
}

}  // namespace
