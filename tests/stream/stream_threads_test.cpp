// The streamer with real threads: SDL's audio thread mixing (its dummy
// driver, so nothing is heard) and the timer's own thread refilling, while
// the game's thread plays, restarts, stops and loads. Run under
// ThreadSanitizer by scripts/tsan.sh; here it shows that the calls work
// with the threads and that every stop leaves no timer behind.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/sound.h"
#include "engine/audio/stream/effect_controls.h"
#include "engine/audio/stream/music_streamer.h"
#include "engine/audio/stream/sound_gate.h"
#include "engine/platform/audio_device.h"
#include "engine/platform/content_path.h"
#include "engine/platform/null_backend.h"
#include "tests/stream/stream_fixture.h"

namespace {

using stream_testing::PcmWave;

void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

uint32_t PlayCursor() {
  uint32_t play = 0;
  platform::GetSoundBufferPosition(musicStream.streamBuffer, &play, nullptr);
  return play;
}

TEST(StreamThreadsTest, RefillsOnTheTimerThreadWhileTheGameThreadPlaysAndStops) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  platform::NullBackend backend;
  platform::StartWith(&backend, platform::RunOptions{});
  const std::string dir = stream_testing::ScratchDir("threads");
  platform::SetContentDir(dir);
  std::vector<uint8_t> track(22050 * 2 * 3 / 4);  // 0.75 s of 22050 Hz 16-bit mono
  for (size_t i = 0; i < track.size(); ++i) track[i] = static_cast<uint8_t>(i * 13);
  WriteFile(dir + "/a.bgm", PcmWave(22050, 16, 1, track));
  WriteFile(dir + "/b.bgm", PcmWave(11025, 8, 2, track));
  WriteFile(dir + "/shot.sfx", PcmWave(11025, 8, 1, std::vector<uint8_t>(3000, 0x90)));

  InitSound(nullptr);
  if (!soundAvailable) {
    platform::CloseAudioDevice();
    GTEST_SKIP() << "SDL's dummy audio driver is not available";
  }
  const EffectHandle shot = LoadEffect(nullptr, "shot.sfx");
  LoadMusic("a.bgm");
  PlayMusic();
  const uint32_t first = PlayCursor();
  bool moved = false;
  for (int pass = 0; pass < 24; ++pass) {
    Sleep(40);
    PlayEffect(nullptr, shot);
    moved = moved || PlayCursor() != first;
    if (pass == 6) PlayMusic();  // restart while the timer runs
    if (pass == 10) StopMusic();
    if (pass == 12) PlayMusic();
    if (pass == 15) platform::LoseAllSoundBuffers();  // restored by the timer thread
    if (pass == 18) LoadMusic("b.bgm");
    if (pass == 19) PlayMusic();
  }
  EXPECT_TRUE(moved);
  EXPECT_EQ(musicStream.timerRunning, 1);
  StopMusic();
  EXPECT_EQ(musicStream.timerRunning, 0);
  PlayMusic();
  Sleep(120);
  ShutdownSound(nullptr);  // while playing: the timer is joined first
  EXPECT_EQ(musicStream.timerRunning, 0);
  EXPECT_FALSE(streamSound.running);
  platform::CloseAudioDevice();
  std::filesystem::remove_all(dir);
}

}  // namespace
