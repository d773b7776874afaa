// The sound buffers of the platform layer, mixed headless.
#include <cmath>
#include <cstring>

#include "engine/platform/audio/mixer_state.h"
#include "tests/audio/audio_fixture.h"

namespace {

using audio_testing::AudioTest;
using namespace platform;

// A 44100 Hz 16-bit stereo buffer (one output frame per buffer frame) whose
// frames all hold `level` on both channels.
SoundBuffer* ConstantBuffer(uint32_t frames, int16_t level) {
  // A frame is two channels of 2 bytes, hence the 4. The caller owns the returned buffer.
  SoundBuffer* b = CreateSoundBuffer(MakePcmFormat(44100, 16, 2), frames * 4);
  LockedRegions r;
  // The flag makes the lock cover the whole buffer whatever offset and size are given, so both are
  // passed as 0 and the first region holds everything.
  EXPECT_TRUE(LockSoundBuffer(b, 0, 0, kLockEntireBuffer, r));
  // The region is a byte pointer, so samples are copied in 2 bytes at a time: 100 frames are 200
  // samples in 400 bytes.
  for (uint32_t i = 0; i < frames * 2; ++i) std::memcpy(r.first + 2 * i, &level, 2);
  EXPECT_TRUE(UnlockSoundBuffer(b, r));
  return b;
}

// Tests the platform calls directly, without InitSound, so the device has to be opened here before
// each test.
class MixerTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    ASSERT_TRUE(OpenAudioDevice());
    // The frame counts written into the tests hold at this rate only: 10000 microseconds are 441
    // frames at 44100 Hz. Stopping here gives one clear failure instead of many odd ones.
    ASSERT_EQ(AudioDeviceRate(), 44100u);
  }
};

TEST_F(MixerTest, BufferPlaysOnceThenStandsAtItsStart) {
  SoundBuffer* b = ConstantBuffer(100, 1000);
  const uint64_t start = NowFrame();
  ASSERT_TRUE(PlaySoundBuffer(b, false));
  EXPECT_EQ(SoundBufferStatus(b), kSoundPlaying);
  Advance(10000);  // 441 frames
  EXPECT_EQ(SoundBufferStatus(b), 0u);
  // Both start at a value other than the expected 0, so the checks prove that the call wrote them.
  uint32_t play = 99, write = 99;
  GetSoundBufferPosition(b, &play, &write);
  EXPECT_EQ(play, 0u);
  EXPECT_EQ(write, 0u);
  EXPECT_EQ(Left(start), 1000);
  EXPECT_EQ(Left(start + 99), 1000);
  EXPECT_EQ(Left(start + 100), 0);
}

TEST_F(MixerTest, PlayOnAPlayingBufferChangesNothing) {
  SoundBuffer* b = ConstantBuffer(1000, 1000);
  PlaySoundBuffer(b, false);
  Advance(5000);
  uint32_t before = 0, after = 0;
  // The two positions are read with no Advance between them. The clock stands still, so any
  // difference could come only from the second play call.
  GetSoundBufferPosition(b, &before, nullptr);
  PlaySoundBuffer(b, false);
  GetSoundBufferPosition(b, &after, nullptr);
  EXPECT_EQ(before, after);
  // Rules out a hollow pass, in which the buffer had not moved and a restart would leave it at 0
  // as well.
  EXPECT_NE(before, 0u);
  Advance(50000);
  // One voice only: the level never doubles, the sound does not last longer.
  for (size_t i = 0; i < MixedFrames(); ++i) ASSERT_LE(Left(i), 1000) << i;
}

TEST_F(MixerTest, LoopingBufferWrapsItsCursor) {
  SoundBuffer* b = ConstantBuffer(100, 500);
  PlaySoundBuffer(b, true);
  const uint64_t start = NowFrame();
  Advance(10000);
  EXPECT_EQ(SoundBufferStatus(b), kSoundPlaying | kSoundLooping);
  uint32_t play = 0;
  GetSoundBufferPosition(b, &play, nullptr);
  // Positions are in bytes and wrap with the buffer: after 441 frames the cursor stands at frame
  // 41 of 100, which is byte 164.
  EXPECT_EQ(play, static_cast<uint32_t>((NowFrame() - start) % 100) * 4);
  for (uint64_t i = start; i < NowFrame(); ++i) ASSERT_EQ(Left(i), 500) << i;
}

TEST_F(MixerTest, LockAcrossTheEndGivesTwoRegions) {
  SoundBuffer* b = CreateSoundBuffer(MakePcmFormat(11025, 8, 1), 100);
  struct Case {
    uint32_t offset, bytes, flags;
    bool ok;
    uint32_t first, second;
  };
  const Case cases[] = {
      {0, 100, 0, true, 100, 0},  {80, 40, 0, true, 20, 20},  {99, 1, 0, true, 1, 0},
      {100, 1, 0, false, 0, 0},   {0, 101, 0, false, 0, 0},   {0, 0, 0, false, 0, 0},
      {50, 0, kLockEntireBuffer, true, 100, 0},
  };
  for (const Case& c : cases) {
    LockedRegions r;
    EXPECT_EQ(LockSoundBuffer(b, c.offset, c.bytes, c.flags, r), c.ok) << c.offset << "+" << c.bytes;
    // A refused lock must report both sizes as 0, so a caller that fills the regions by their
    // sizes writes nothing.
    EXPECT_EQ(r.firstBytes, c.first);
    EXPECT_EQ(r.secondBytes, c.second);
    if (c.second) {
      // The second region is the wrapped part and starts at the first byte of the buffer. For
      // offset 80 and 40 bytes, the first region holds bytes 80 to 99 and the second bytes 0 to
      // 19.
      EXPECT_EQ(r.second, r.first - c.offset);
    }
  }
}

TEST_F(MixerTest, WriteCursorRunsOneDeviceBufferAhead) {
  SoundBuffer* b = ConstantBuffer(44100, 0);
  PlaySoundBuffer(b, true);
  uint32_t play = 0, write = 0;
  GetSoundBufferPosition(b, &play, &write);
  // Read right after the start, the play cursor is still at the beginning, so the difference does
  // not wrap as long as the device buffer is shorter than this one second of sound.
  EXPECT_EQ(write - play, AudioDeviceBufferFrames() * 4);
  LockedRegions start, r;
  // This lock serves to learn the address of byte 0, against which the next one is measured.
  ASSERT_TRUE(LockSoundBuffer(b, 0, 4, 0, start));
  // With this flag the offset of 0 is ignored and the region starts at the write cursor.
  ASSERT_TRUE(LockSoundBuffer(b, 0, 8, kLockFromWriteCursor, r));
  EXPECT_EQ(r.first, start.first + write);
}

TEST_F(MixerTest, VolumeAndPanScaleTheChannels) {
  struct Case {
    int32_t volume, pan;
    int left, right;
  };
  // -600 hundredths of a dB is half the amplitude (within rounding).
  const Case cases[] = {{0, 0, 10000, 10000},    {-600, 0, 5012, 5012},   {0, 10000, 0, 10000},
                        {0, -10000, 10000, 0},   {-10000, 0, 0, 0},       {-600, 600, 2512, 5012},
                        {5000, 0, 10000, 10000}};  // clamped to 0 dB
  // Volume and pan are both in hundredths of a dB and add up. A positive pan weakens the left
  // channel and a negative one the right: volume -600 with pan 600 puts the left at -1200, a
  // factor of 0.251, so 10000 becomes 2512.
  for (const Case& c : cases) {
    SoundBuffer* b = ConstantBuffer(200, 10000);
    SetSoundBufferVolume(b, c.volume);
    SetSoundBufferPan(b, c.pan);
    const uint64_t start = NowFrame();
    PlaySoundBuffer(b, false);
    Advance(1000);
    EXPECT_NEAR(Left(start + 10), c.left, 2) << c.volume << "/" << c.pan;
    EXPECT_NEAR(Right(start + 10), c.right, 2) << c.volume << "/" << c.pan;
    // Lets the 200 frames run out before the release, so that no case sounds into the next.
    Advance(10000);
    ReleaseSoundBuffer(b);
  }
}

TEST_F(MixerTest, AnyPcmFormatIsResampledToTheDevice) {
  struct Case {
    uint32_t rate;
    uint16_t bits, channels;
    uint32_t frequency;  // 0: the format's own
    uint64_t expectedFrames;
  };
  // 10 source frames of a constant level last 10 x device rate / rate frames.
  const Case cases[] = {{11025, 8, 1, 0, 40}, {22050, 16, 2, 0, 20}, {44100, 8, 2, 0, 10},
                        {44100, 16, 1, 22050, 20}, {88200, 16, 1, 0, 5}};
  for (const Case& c : cases) {
    const PcmFormat format = MakePcmFormat(c.rate, c.bits, c.channels);
    // Sized by the block, so that every format holds exactly 10 source frames.
    SoundBuffer* b = CreateSoundBuffer(format, 10 * format.blockAlign);
    LockedRegions r;
    ASSERT_TRUE(LockSoundBuffer(b, 0, 0, kLockEntireBuffer, r));
    for (uint32_t i = 0; i < r.firstBytes; ++i) {
      // 8-bit 0xC0 is +16384; 16-bit 0x4000 likewise.
      r.first[i] = c.bits == 8 ? 0xC0 : (i % 2 ? 0x40 : 0x00);
    }
    UnlockSoundBuffer(b, r);
    // The frequency replaces the rate of the format for playback: 44100 Hz data played at 22050
    // lasts twice as long, 20 frames instead of 10.
    SetSoundBufferFrequency(b, c.frequency);
    const uint64_t start = NowFrame();
    PlaySoundBuffer(b, false);
    Advance(20000);
    uint64_t sounding = 0;
    // Both channels must hold the level, which also proves that a mono buffer is sent to both
    // sides.
    for (uint64_t i = start; i < NowFrame(); ++i) sounding += Left(i) == 16384 && Right(i) == 16384;
    EXPECT_EQ(sounding, c.expectedFrames) << c.rate << " Hz " << c.bits << " bit " << c.channels;
    ReleaseSoundBuffer(b);
  }
}

TEST_F(MixerTest, UnplayableFormatsAndSizesAreRefused) {
  PcmFormat adpcm = MakePcmFormat(11025, 8, 1);
  adpcm.formatTag = 2;
  PcmFormat badAlign = MakePcmFormat(11025, 16, 2);
  // Two channels of 16 bits need a block of 4, so 3 contradicts the other fields.
  badAlign.blockAlign = 3;
  EXPECT_EQ(CreateSoundBuffer(adpcm, 100), nullptr);
  EXPECT_EQ(CreateSoundBuffer(badAlign, 100), nullptr);
  EXPECT_EQ(CreateSoundBuffer(MakePcmFormat(11025, 12, 1), 100), nullptr);
  EXPECT_EQ(CreateSoundBuffer(MakePcmFormat(11025, 8, 3), 100), nullptr);
  EXPECT_EQ(CreateSoundBuffer(MakePcmFormat(50, 8, 1), 100), nullptr);
  EXPECT_EQ(CreateSoundBuffer(MakePcmFormat(11025, 16, 2), 3), nullptr);  // under one block
  EXPECT_EQ(CreateSoundBuffer(MakePcmFormat(11025, 8, 1), 0xFFFFFFFFu), nullptr);
}

TEST_F(MixerTest, LostBufferRefusesUntilRestored) {
  SoundBuffer* b = ConstantBuffer(100, 1000);
  PlaySoundBuffer(b, true);
  LoseAllSoundBuffers();
  EXPECT_EQ(SoundBufferStatus(b), kSoundBufferLost);
  LockedRegions r;
  EXPECT_FALSE(LockSoundBuffer(b, 0, 4, 0, r));
  EXPECT_FALSE(PlaySoundBuffer(b, true));
  EXPECT_TRUE(RestoreSoundBuffer(b));
  // Restoring does not resume the sound: the buffer was looping when it was lost and is now
  // stopped.
  EXPECT_EQ(SoundBufferStatus(b), 0u);
  EXPECT_TRUE(LockSoundBuffer(b, 0, 4, 0, r));
  EXPECT_EQ(r.first[0], 0);  // restored silent: the bytes must be written anew
}

TEST_F(MixerTest, PushStreamPlaysWhatIsQueued) {
  AudioStream* s = OpenAudioStream(MakePcmFormat(44100, 16, 1));
  ASSERT_NE(s, nullptr);
  std::vector<int16_t> samples(441, 3000);
  const uint64_t start = NowFrame();
  // Queued in two parts, the first one ending inside a block.
  ASSERT_TRUE(QueueAudioStream(s, samples.data(), 301));
  // 301 is odd, so the first part ends in the middle of a 2-byte sample. The stream has to join
  // the halves, or every later sample would be off by one byte. Together the parts make 882 bytes,
  // or 441 frames.
  ASSERT_TRUE(QueueAudioStream(s, reinterpret_cast<uint8_t*>(samples.data()) + 301, 581));
  EXPECT_EQ(QueuedAudioStreamBytes(s), 882u);
  Advance(5000);  // 220 frames
  EXPECT_EQ(PlayedAudioStreamBytes(s), 440u);
  EXPECT_EQ(QueuedAudioStreamBytes(s), 442u);
  // The 221 frames still queued need about 5 ms, so the stream runs dry within this step.
  Advance(10000);
  EXPECT_EQ(QueuedAudioStreamBytes(s), 0u);
  EXPECT_EQ(Left(start), 3000);
  EXPECT_EQ(Left(start + 440), 3000);
  EXPECT_EQ(Left(start + 441), 0);  // ran dry: silence
  ClearAudioStream(s);
  CloseAudioStream(s);
  EXPECT_EQ(OpenAudioStream(MakePcmFormat(44100, 24, 1)), nullptr);
}

TEST_F(MixerTest, HeadlessTimerTicksAtVirtualTimesUntilKilled) {
  int ticks = 0;
  const uint32_t id = StartPeriodicTimer(50, [&] { ++ticks; });
  ASSERT_NE(id, 0u);
  Advance(1000000);
  // One tick every 50 ms of virtual time gives exactly 20 in a second, however long the test
  // really takes.
  EXPECT_EQ(ticks, 20);
  KillPeriodicTimer(id);
  Advance(1000000);
  EXPECT_EQ(ticks, 20);
}

TEST_F(MixerTest, TimerTickMayChangeBuffersAsTheMixGoes) {
  // A tick that starts a sound makes it sound from the tick's own time.
  SoundBuffer* b = ConstantBuffer(10, 700);
  const uint64_t start = NowFrame();
  const uint32_t id = StartPeriodicTimer(50, [&] { PlaySoundBuffer(b, false); });
  // Long enough for the tick at 50 ms and too short for the one at 100, so the sound starts once.
  Advance(60000);
  KillPeriodicTimer(id);
  // 50 ms are 2205 frames. The multiplication comes first because 441 / 10 alone would be cut to
  // 44.
  const uint64_t tick = start + 50 * 441 / 10;
  EXPECT_EQ(Left(tick - 1), 0);
  // The mix has to stop at the tick, run it and go on from there. Mixing the whole step first
  // would place the sound at the end of the 60 ms.
  EXPECT_EQ(Left(tick), 700);
}

// Sums past full scale are turned down, not clipped: both channels by the
// same gain, the first loud frame exactly to the ceiling, and the gain comes
// back smoothly until a quiet sound is its exact self again.
TEST_F(MixerTest, OutputLimiterHoldsLoudSumsUnderFullScaleAndLetsGoSmoothly) {
  SoundBuffer* loud = ConstantBuffer(4410, 20000);
  SoundBuffer* also = ConstantBuffer(4410, 20000);
  SoundBuffer* quiet = ConstantBuffer(44100 * 3, 1000);
  const uint64_t start = NowFrame();
  PlaySoundBuffer(quiet, false);
  Advance(10000);
  EXPECT_EQ(Left(start + 10), 1000) << "under the ceiling the sum passes as it is";
  const uint64_t burst = NowFrame();
  PlaySoundBuffer(loud, false);
  PlaySoundBuffer(also, false);
  Advance(2500000);
  // The first loud frame stands at the ceiling: 0.3 dB under full scale.
  const int16_t ceiling = Left(burst);
  EXPECT_NEAR(20.0 * std::log10(ceiling / 32768.0), -0.3, 0.05) << ceiling;
  for (uint64_t i = burst; i < burst + 4410; ++i) {
    ASSERT_LE(Left(i), ceiling) << i - burst;
    ASSERT_EQ(Left(i), Right(i)) << i - burst;
  }
  // Right after the burst the quiet sound is still turned down, a little
  // less with every frame, and no step back to full level.
  const uint64_t after = burst + 4410;
  EXPECT_LT(Left(after), 1000);
  for (uint64_t i = after + 1; i < after + 4410; ++i) {
    ASSERT_GE(Left(i), Left(i - 1)) << i - after;
    ASSERT_LE(Left(i) - Left(i - 1), 2) << i - after;
  }
  EXPECT_EQ(Left(after + 2 * 44100), 1000) << "the gain is back to 1";
}

// After a loud passage and silence the limiter's envelope comes to rest at
// exactly 0: a level that small is no sample, and a denormal float it would
// otherwise settle at is slow arithmetic on many processors.
TEST_F(MixerTest, OutputLimiterComesToRestAtZeroAfterSilence) {
  PlaySoundBuffer(ConstantBuffer(4410, 20000), false);
  PlaySoundBuffer(ConstantBuffer(4410, 20000), false);
  Advance(100000);
  EXPECT_GT(mixer.limiterEnvelope, 32767.0f) << "the loud passage was heard";
  Advance(3000000);
  EXPECT_EQ(std::fpclassify(mixer.limiterEnvelope), FP_ZERO) << mixer.limiterEnvelope;
}

}  // namespace
