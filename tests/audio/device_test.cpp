// The device as a run sees it: the --audio-out recording, the trace of the
// sound calls, and a machine without any sound device.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/audio/classic/effect_slots.h"
#include "engine/audio/classic/music_tracks.h"
#include "engine/audio/sound.h"
#include "engine/platform/content_path.h"
#include "engine/platform/null_backend.h"
#include "engine/platform/riff/riff_file.h"
#include "engine/platform/trace.h"
#include "tests/audio/audio_fixture.h"

namespace {

using audio_testing::AudioTest;
using audio_testing::PcmWave;

// A file that cannot be opened gives an empty string, so the searches in the trace fail as
// ordinary expectations.
std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Plays one effect at 250 ms, starts and stops a track, runs the clock to one second, then reads
// the recording and the trace back from disk.
TEST_F(AudioTest, AudioOutRecordsTheMixFromTimeZeroAsAWaveFile) {
  platform::RunOptions options;
  options.audioOut = TempDir() + "/out.wav";
  options.traceFile = TempDir() + "/trace.jsonl";
  platform::StartWith(backend.get(), options);
  ASSERT_TRUE(platform::OpenTrace(options.traceFile));
  platform::SetContentDir(TempDir());
  // Unsigned 8-bit samples have their silence at 128, so 0xC0 is 64 above it, which is 64 * 256 =
  // 16384 in 16 bits, the level expected at the effect's start.
  WriteTempFile("shot.sfx", PcmWave(11025, 8, 1, std::vector<uint8_t>(100, 0xC0)));
  WriteTempFile("song.bgm", PcmWave(22050, 16, 2, std::vector<uint8_t>(400, 0x10)));
  // Set before InitSound, so the recording has to fill in a quarter of a second during which no
  // sound had been started.
  backend->clock.microseconds = 250000;
  InitSound(window);
  PlayEffect(window, LoadEffect(window, ".\\shot.sfx"));
  LoadMusic("song.bgm");
  PlayMusic();
  // The clock has not been advanced since PlayMusic, so the track adds nothing to the mix and the
  // effect's first sample can be checked exactly. Its load, play and stop still have to appear in
  // the trace.
  StopMusic();
  Advance(750000);  // one second in all
  platform::Finish(0);

  platform::RiffFile* file = platform::RiffOpen(options.audioOut, platform::RiffMode::kRead);
  ASSERT_NE(file, nullptr);
  platform::RiffChunk riff, fmt, data;
  riff.fccType = platform::FourCc("WAVE");
  fmt.ckid = platform::FourCc("fmt ");
  data.ckid = platform::FourCc("data");
  ASSERT_EQ(platform::RiffDescend(file, riff, nullptr, platform::kRiffFindRiff), 0u);
  ASSERT_EQ(platform::RiffDescend(file, fmt, &riff, platform::kRiffFindChunk), 0u);
  uint8_t format[16];
  ASSERT_EQ(platform::RiffRead(file, format, 16), 16);
  EXPECT_EQ(platform::LoadLe16(format + 2), 2);       // stereo
  EXPECT_EQ(platform::LoadLe32(format + 4), 44100u);  // rate
  EXPECT_EQ(platform::LoadLe16(format + 14), 16);     // bits
  // Leaving the format chunk puts the file position behind it, where the search for the data chunk
  // goes on.
  platform::RiffAscend(file, fmt);
  ASSERT_EQ(platform::RiffDescend(file, data, &riff, platform::kRiffFindChunk), 0u);
  // One second of 44100 frames, each two 16-bit samples or 4 bytes: 176400 bytes.
  EXPECT_EQ(data.cksize, 44100u * 4);
  // The form type takes 4 bytes, the format chunk 8 + 16 = 24 and the data chunk's header 8; the
  // RIFF header's own 8 bytes are not counted.
  EXPECT_EQ(riff.cksize, 4 + 24 + 8 + data.cksize);
  // The effect starts at 250 ms.
  std::vector<uint8_t> bytes(data.cksize);
  platform::RiffRead(file, bytes.data(), static_cast<int32_t>(bytes.size()));
  platform::RiffClose(file);
  // 250 ms is 11025 frames of 4 bytes. The frame just before must be silent and this one must
  // already carry the effect.
  const size_t at = 11025 * 4;
  EXPECT_EQ(platform::LoadLe16(&bytes[at - 4]), 0);
  EXPECT_EQ(platform::LoadLe16(&bytes[at]), 16384);

  const std::string trace = ReadText(options.traceFile);
  EXPECT_NE(trace.find(R"("event":"effect")"), std::string::npos) << trace;
  // The raw string holds two backslashes because JSON escapes the single one in the file name.
  EXPECT_NE(trace.find(R"("file":".\\shot.sfx")"), std::string::npos) << trace;
  // The pattern joins op and file, so the trace must write these two fields next to each other and
  // in this order.
  for (const char* op : {"load", "play", "stop"}) {
    EXPECT_NE(trace.find(std::string(R"("op":")") + op + R"(","file":"song.bgm")"),
              std::string::npos)
        << op << "\n"
        << trace;
  }
}

TEST_F(AudioTest, ADeviceClosedFirstLeavesNoBufferBehind) {
  WriteTempFile("FLIGHT.WAV", PcmWave(11025, 8, 1, std::vector<uint8_t>(100, 0xC0)));
  WriteTempFile("shot.sfx", PcmWave(11025, 8, 1, std::vector<uint8_t>(100, 0xC0)));
  WriteTempFile("a.bgm", PcmWave(22050, 16, 2, std::vector<uint8_t>(400, 0x10)));
  WriteTempFile("b.bgm", PcmWave(22050, 16, 2, std::vector<uint8_t>(400, 0x20)));
  InitSound(window);
  const EffectHandle shot = LoadEffect(window, "shot.sfx");
  // Without a loaded effect the slot checks after the close would pass without proving anything.
  ASSERT_NE(shot, kNoEffect);
  LoadMusic("a.bgm");
  PlayMusic();
  LoadMusic("b.bgm");  // a track sounding and another one loaded
  // Closes the device ahead of ShutdownSound, while the effect and both tracks still have buffers.
  // The slots and both segment pointers must be null afterwards, or later calls would reach
  // released buffers.
  platform::CloseAudioDevice();
  for (const EffectSlot& slot : effects.effectSlots) EXPECT_EQ(slot.buffer, nullptr);
  EXPECT_EQ(music.currentSegment, nullptr);
  EXPECT_EQ(music.playingSegment, nullptr);
  // The game's calls after that are silent, and shutdown frees nothing twice.
  PlayEffect(window, shot);
  SetEffectVolume(shot, 100);
  PlayMusic();
  StopMusic();
  ShutdownSound(window);
}

// A platform that is not headless, for the SDL device.
struct RealBackend : platform::NullBackend {
  // Counts the box instead of showing it, so the test runs unattended and can check the number.
  void ShowMessageBox(const std::string&, const std::string&, platform::BoxIcon) override {
    ++boxes;
  }
  int boxes = 0;
};

TEST(NoSoundDevice, TheGameRunsSilentWithoutABox) {
  // SDL reads this variable when it opens audio, so it must be set before the platform starts; the
  // name matches no driver and the open fails.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  RealBackend backend;
  platform::StartWith(&backend, platform::RunOptions{});
  WindowHandle window = CreateMainWindow("TEST", "VIREOICON");
  InitSound(window);
  EXPECT_FALSE(platform::AudioDeviceAudible());
  EXPECT_EQ(LoadEffect(window, "missing.snd"), kNoEffect);
  LoadMusic("missing.bgm");  // the failed load still has its box
  PlayMusic();
  // The one box belongs to the missing music file; neither the absent device nor the missing
  // effect may add another.
  EXPECT_EQ(backend.boxes, 1);
  // Buffers can still be made and played without a device, so callers need no separate path for a
  // silent machine.
  platform::SoundBuffer* b = platform::CreateSoundBuffer(platform::MakePcmFormat(44100, 16, 1), 8);
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(platform::PlaySoundBuffer(b, false));
  ShutdownSound(window);
  // The variable belongs to the whole process and would otherwise silence later tests that use SDL
  // audio.
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
