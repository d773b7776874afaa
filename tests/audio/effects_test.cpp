// The game's effect calls on the classic back end, heard through the
// headless mixer.
#include <filesystem>

#include "engine/audio/classic/effect_slots.h"
#include "engine/audio/sound.h"
#include "tests/audio/audio_fixture.h"

namespace {

using audio_testing::AudioTest;
using audio_testing::Chunk;
using audio_testing::FormatChunkBytes;
using audio_testing::PcmWave;
using audio_testing::RiffBytes;

// 8-bit 0xC0 is +16384 in the mixer; an 11025 Hz byte lasts 4 device frames.
constexpr int16_t kLevel = 16384;

// Each test here calls InitSound itself rather than leaving it to the fixture, because some need
// files in place before start-up and one checks the calls made without it. Time moves only through
// Advance, counted in microseconds, so 10000 gives 441 device frames.
class EffectsTest : public AudioTest {
 protected:
  // Runs after tests that never started the sound and after one that already shut it down, so
  // ShutdownSound has to accept both. It comes before the base class takes down what the sound
  // still uses.
  void TearDown() override {
    ShutdownSound(window);
    AudioTest::TearDown();
  }
  // Writes a mono 8-bit 11025 Hz wave whose bytes are all 0xC0, so an effect of n bytes sounds for
  // 4n device frames at kLevel: 40 bytes give 160.
  void Effect(const std::string& name, size_t bytes) {
    WriteTempFile(name, PcmWave(11025, 8, 1, std::vector<uint8_t>(bytes, 0xC0)));
  }
  // Device frames in [from, to) at exactly `level`.
  size_t FramesAt(uint64_t from, uint64_t to, int16_t level) const {
    size_t n = 0;
    // The comparison adds 0 or 1. A frame counts only at the exact level, so a sound mixed at any
    // other strength is missed and the totals show it.
    for (uint64_t i = from; i < to; ++i) n += Left(i) == level;
    return n;
  }
};

TEST_F(EffectsTest, EffectSoundsFromTheMomentItIsPlayedAndOnlyOnce) {
  Effect("shot.sfx", 1000);  // 4000 device frames
  InitSound(window);
  const EffectHandle shot = LoadEffect(window, ".\\shot.sfx");
  ASSERT_EQ(shot, 0);
  Advance(100000);
  const uint64_t start = NowFrame();
  PlayEffect(window, shot);
  // 20000 microseconds are 882 frames, well inside the 4000 of the effect, so the next call meets
  // a sounding buffer.
  Advance(20000);
  PlayEffect(window, shot);  // still sounding: no restart, no second voice
  Advance(200000);
  EXPECT_EQ(Left(start - 1), 0);
  EXPECT_EQ(FramesAt(start, start + 4000, kLevel), 4000u);
  EXPECT_EQ(Left(start + 4000), 0);
  // Counting the silent frames over the whole span closes the gap left by the checks above:
  // exactly 4000 frames may differ from zero, so the second PlayEffect added nothing anywhere.
  EXPECT_EQ(FramesAt(start, NowFrame(), 0), NowFrame() - start - 4000);
  // Once finished it starts again from its beginning.
  const uint64_t again = NowFrame();
  PlayEffect(window, shot);
  Advance(100000);
  EXPECT_EQ(FramesAt(again, again + 4000, kLevel), 4000u);
}

// With no FLIGHT.WAV present, start-up takes no slot and all 256 are free for the loads. Handles
// are then the indexes 0 to 255 in load order.
TEST_F(EffectsTest, TheTableHolds256EffectsAndRefusesThe257th) {
  InitSound(window);
  for (int i = 0; i < 257; ++i) Effect("e" + std::to_string(i) + ".snd", 8);
  for (int i = 0; i < 256; ++i) ASSERT_EQ(LoadEffect(window, ("e" + std::to_string(i) + ".snd").c_str()), i);
  EXPECT_EQ(LoadEffect(window, "e256.snd"), kNoEffect);
  const uint64_t start = NowFrame();
  // The handle of the refused load is played on purpose: callers may pass on a failed handle
  // without checking it.
  PlayEffect(window, kNoEffect);  // silent
  Advance(10000);
  EXPECT_EQ(FramesAt(start, NowFrame(), 0), NowFrame() - start);
  const uint64_t last = NowFrame();
  PlayEffect(window, 255);
  Advance(10000);
  // The last slot must work like the others: 8 bytes at 4 frames each make 32.
  EXPECT_EQ(FramesAt(last, NowFrame(), kLevel), 32u);
}

// A name that is already loaded gets its old slot back. Without that, three loads a trip would
// fill the 256 slots within 86 trips.
TEST_F(EffectsTest, ScreensEnteredAgainReuseTheirSlots) {
  Effect("cursormv.snd", 40);
  Effect("selected.snd", 40);
  Effect("warning.snd", 40);
  Effect("new.snd", 40);
  InitSound(window);
  // A thousand trips between the top menu and the options menu.
  for (int trip = 0; trip < 1000; ++trip) {
    ASSERT_EQ(LoadEffect(window, "selected.snd"), 0);
    ASSERT_EQ(LoadEffect(window, "cursormv.snd"), 1);
    ASSERT_EQ(LoadEffect(window, "warning.snd"), 2);
  }
  // Slots follow the order of first loading, and 3000 loads of three names have used just three,
  // so a new name gets 3.
  EXPECT_EQ(LoadEffect(window, "new.snd"), 3);
  const uint64_t start = NowFrame();
  PlayEffect(window, 1);
  Advance(10000);
  EXPECT_EQ(FramesAt(start, NowFrame(), kLevel), 160u);
}

TEST_F(EffectsTest, VolumeLevelAppliesAndAFreshLoadStartsAtFullVolume) {
  Effect("warning.snd", 40);
  InitSound(window);
  const EffectHandle warning = LoadEffect(window, "warning.snd");
  struct Case {
    int32_t level, hundredthsDb;
  };
  // Each level below 400 takes off 10 hundredths of a dB: 300 gives (300 - 400) * 10 = -1000 and 0
  // gives -4000. Levels outside 0 to 400 are clamped, so -5 acts as 0 and 999 as 400.
  for (const Case& c : {Case{400, 0}, Case{300, -1000}, Case{0, -4000}, Case{-5, -4000}, Case{999, 0}}) {
    SetEffectVolume(warning, c.level);
    EXPECT_EQ(platform::SoundBufferVolume(effects.effectSlots[warning].buffer), c.hundredthsDb) << c.level;
  }
  ASSERT_EQ(LoadEffect(window, "warning.snd"), warning);
  EXPECT_EQ(platform::SoundBufferVolume(effects.effectSlots[warning].buffer), 0);
}

TEST_F(EffectsTest, FilesOfOtherPcmLayoutsPlayTheirBytesAsEffectSamples) {
  struct Case {
    const char* name;
    uint32_t rate;
    uint16_t bits, channels;
  };
  InitSound(window);
  for (const Case& c : {Case{"s16.snd", 44100, 16, 2}, Case{"m16.snd", 22050, 16, 1},
                        Case{"st8.snd", 8000, 8, 2}}) {
    // The bytes tell the two readings apart. Taken as 16-bit stereo at 44100 Hz, 100 bytes would
    // be 25 frames of 0xC0C0, which is -16192, while as effect samples they are 400 device frames
    // at +16384.
    WriteTempFile(c.name, PcmWave(c.rate, c.bits, c.channels, std::vector<uint8_t>(100, 0xC0)));
    const EffectHandle e = LoadEffect(window, c.name);
    ASSERT_NE(e, kNoEffect) << c.name;
    EXPECT_EQ(effects.effectSlots[e].sampleRate, static_cast<int32_t>(c.rate));  // recorded only
    EXPECT_EQ(effects.effectSlots[e].dataBytes, 100);
    const uint64_t start = NowFrame();
    PlayEffect(window, e);
    Advance(20000);
    EXPECT_EQ(FramesAt(start, NowFrame(), kLevel), 400u) << c.name;  // 100 bytes at 11025 Hz
  }
}

// Wave files as other programs write them. Layouts the mixer could not play
// as they are are named with their layout, and still play their bytes as
// effect samples, as every effect does; what is not PCM is refused. Each
// file is named once a run, however often its screen loads it.
TEST_F(EffectsTest, WavesOfOtherProgramsAreNamedOnceWithWhatIsWrong) {
  constexpr const char* kPlays = "; effects play 8- or 16-bit mono or stereo PCM";
  struct Case {
    const char* name;
    const char* sox;
    bool loads;
    std::string problem;  // empty: nothing to say
  } cases[] = {
      {"c3b24.snd", "-b 24 -c 3 -t wavpcm", true,
       std::string("has 3 channels of 24 bits") + kPlays},
      {"c4b8.snd", "-b 8 -c 4 -t wavpcm", true, std::string("has 4 channels of 8 bits") + kPlays},
      {"c1b32.snd", "-b 32 -c 1 -t wavpcm", true, std::string("has 1 channel of 32 bits") + kPlays},
      {"c3b16.snd", "-b 16 -c 3 -t wavpcm", true,
       std::string("has 3 channels of 16 bits") + kPlays},
      {"c2b16.snd", "-b 16 -c 2 -t wav", true, ""},
      {"float.snd", "-e floating-point -b 32 -t wav", false, "is not PCM"},
      {"ulaw.snd", "-e u-law -t wav", false, "is not PCM"},
      {"extensible.snd", "-b 24 -c 3 -t wav", false, "is not PCM"},
  };
  InitSound(window);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> bytes = audio_testing::SoxWave(c.sox);
    if (bytes.empty()) GTEST_SKIP() << "sox is not installed";
    const std::string path = WriteTempFile(c.name, bytes);
    testing::internal::CaptureStderr();
    const EffectHandle first = LoadEffect(window, c.name);
    const EffectHandle again = LoadEffect(window, c.name);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(first != kNoEffect, c.loads);
    EXPECT_EQ(again, first);
    EXPECT_EQ(said, c.problem.empty() ? "" : "the effect " + path + " " + c.problem + "\n");
  }
}

// A block size that does not match the channels and bits, as a hand-made
// header may say.
TEST_F(EffectsTest, ABlockSizeThatDoesNotMatchIsNamed) {
  InitSound(window);
  // Fields this large overflowed an int product (the sanitizer build sees it).
  const std::string huge = WriteTempFile(
      "huge.snd", RiffBytes({{"fmt ", FormatChunkBytes(1, 65281, 11025, 65535)}, {"data", {1}}}));
  testing::internal::CaptureStderr();
  LoadEffect(window, "huge.snd");
  EXPECT_EQ(
      testing::internal::GetCapturedStderr(),
      "the effect " + huge +
          " has 65281 channels of 65535 bits; effects play 8- or 16-bit mono or stereo PCM\n");
  std::vector<uint8_t> fmt = FormatChunkBytes(1, 2, 11025, 16);
  fmt[12] = 3;  // block align: 3 bytes for 2 x 16 bits
  const std::string path =
      WriteTempFile("odd.snd", RiffBytes({{"fmt ", fmt}, {"data", {1, 2, 3}}}));
  testing::internal::CaptureStderr();
  EXPECT_NE(LoadEffect(window, "odd.snd"), kNoEffect);
  EXPECT_EQ(
      testing::internal::GetCapturedStderr(),
      "the effect " + path +
          " has 2 channels of 16 bits in blocks of 3 bytes; effects play 8- or 16-bit mono or "
          "stereo PCM\n");
}

TEST_F(EffectsTest, LoadRefusesWhatIsNotAPcmWave) {
  const std::vector<uint8_t> data(16, 0xC0);
  const std::vector<uint8_t> pcm = FormatChunkBytes(1, 1, 11025, 8);
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    bool loads;
    const char* problem = "";  // what the log line says of a refused file
  };
  const Case cases[] = {
      {"plain.snd", PcmWave(11025, 8, 1, data), true},
      {"list-first.snd", RiffBytes({{"LIST", {'I', 'N', 'F', 'O'}}, {"fmt ", pcm}, {"data", data}}),
       true},
      // Forms too short for their type are skipped by their size.
      {"empty-list.snd", RiffBytes({{"LIST", {}}, {"fmt ", pcm}, {"data", data}}), true},
      {"short-list.snd",
       RiffBytes({{"LIST", {'I', 'N'}}, {"fmt ", pcm}, {"RIFF", {1}}, {"data", data}}), true},
      {"fmt-18.snd", RiffBytes({{"fmt ", FormatChunkBytes(1, 1, 11025, 8, 18)}, {"data", data}}),
       true},
      {"adpcm.snd", RiffBytes({{"fmt ", FormatChunkBytes(2, 1, 11025, 4, 20)}, {"data", data}}),
       false, "is not PCM"},
      {"float.snd", RiffBytes({{"fmt ", FormatChunkBytes(3, 1, 11025, 32)}, {"data", data}}), false,
       "is not PCM"},
      {"no-fmt.snd", RiffBytes({{"data", data}}), false, "has no format chunk"},
      // An effect reads an 18-byte record: a 16-byte "fmt " at the end is cut.
      {"no-data.snd", RiffBytes({{"fmt ", pcm}}), false, "ends inside its format chunk"},
      {"no-data-18.snd", RiffBytes({{"fmt ", FormatChunkBytes(1, 1, 11025, 8, 18)}}), false,
       "has no data chunk"},
      {"data-first.snd", RiffBytes({{"data", data}, {"fmt ", pcm}}), false,
       "ends inside its format chunk"},
      {"not-wave.snd", RiffBytes({{"fmt ", pcm}, {"data", data}}, "AVI "), false,
       "is not RIFF WAVE"},
      {"short-fmt.snd", RiffBytes({{"fmt ", std::vector<uint8_t>(pcm.begin(), pcm.begin() + 10)}}),
       false, "ends inside its format chunk"},
      {"data-past-end.snd", RiffBytes({{"fmt ", pcm}, {"data", data, 0x7FFFFFFF}}), false,
       "is shorter than its header says"},
      {"empty.snd", {}, false, "is not RIFF WAVE"},
  };
  InitSound(window);
  for (const Case& c : cases) {
    const std::string path = WriteTempFile(c.name, c.bytes);
    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadEffect(window, c.name) != kNoEffect, c.loads) << c.name;
    const std::string said = testing::internal::GetCapturedStderr();
    if (c.loads) {
      EXPECT_EQ(said, "") << c.name;
    } else {
      EXPECT_TRUE(said.ends_with("the effect " + path + " " + c.problem + "\n")) << said;
    }
  }
  // Files that are not there or not files, named with what is wrong.
  std::filesystem::create_directories(TempDir() + "/folder.snd");
  for (const auto& [name, problem] : {std::pair{"missing.snd", "is missing"},
                                      std::pair{"folder.snd", "is a folder, not a file"}}) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadEffect(window, name), kNoEffect);
    EXPECT_TRUE(testing::internal::GetCapturedStderr().ends_with("the effect " + TempDir() + "/" +
                                                                 name + " " + problem + "\n"))
        << name;
  }
  EXPECT_TRUE(Boxes().empty()) << "the game shows no box for an effect";
  // Refusals take no slot: the next load gets the next index.
  EXPECT_EQ(LoadEffect(window, "late.snd"), kNoEffect);
  Effect("late.snd", 4);
  EXPECT_EQ(LoadEffect(window, "late.snd"), 5);
}

TEST_F(EffectsTest, FlightWavLoopsFromStartUpUntilShutdown) {
  // The file has to exist before InitSound, which looks for it during start-up.
  WriteTempFile("FLIGHT.WAV", PcmWave(11025, 8, 1, std::vector<uint8_t>(100, 0xC0)));
  const uint64_t start = NowFrame();
  InitSound(window);
  EXPECT_EQ(effects.startupSound, 0);
  Advance(500000);
  // 500000 microseconds are 22050 frames and one pass of the sound lasts 400, so this covers 55
  // wraps. A single silent frame at any of them would fail it.
  EXPECT_EQ(FramesAt(start, NowFrame(), kLevel), NowFrame() - start);
  ShutdownSound(window);
  EXPECT_EQ(effects.startupSound, kNoEffect);
  EXPECT_FALSE(platform::AudioDeviceAudible());
}

TEST_F(EffectsTest, WithoutFlightWavStartUpSucceedsAndNothingLoops) {
  Effect("a.snd", 4);
  const uint64_t start = NowFrame();
  InitSound(window);
  EXPECT_EQ(effects.startupSound, kNoEffect);
  Advance(100000);
  EXPECT_EQ(FramesAt(start, NowFrame(), 0), NowFrame() - start);
  // No start-up sound means slot 0 is still free for the first load.
  EXPECT_EQ(LoadEffect(window, "a.snd"), 0);
}

// The file is there, so the refused load comes from the missing start-up and not from a missing
// file. Handle 300 also lies beyond the 256 slots of the table.
TEST_F(EffectsTest, CallsBeforeStartUpDoNothing) {
  Effect("a.snd", 4);
  EXPECT_EQ(LoadEffect(window, "a.snd"), kNoEffect);
  PlayEffect(window, 0);
  SetEffectVolume(0, 100);
  PlayEffect(window, 300);
  EXPECT_FALSE(platform::AudioDeviceAudible());
}

}  // namespace
