// Time from playing a sound buffer to its first mixed sample on the SDL
// audio device (SDL_AUDIODRIVER=dummy stands in for a sound card).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/platform/audio_device.h"
#include "engine/platform/null_backend.h"
#include "engine/platform/platform.h"

namespace {

// A platform without a window: the audio device is all this measures.
using NoDisplay = platform::NullBackend;

void BM_PlayToFirstMixedSample(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);  // a real device when one is chosen
  static NoDisplay backend;
  platform::StartWith(&backend, platform::RunOptions{});
  if (!platform::OpenAudioDevice()) {
    state.SkipWithError("no SDL audio device");
    return;
  }
  // An effect as the game holds it: 11025 Hz 8-bit mono, half a second.
  platform::SoundBuffer* effect =
      platform::CreateSoundBuffer(platform::MakePcmFormat(11025, 8, 1), 5512);
  using Clock = std::chrono::steady_clock;
  double worst = 0;
  for (auto _ : state) {
    platform::StopSoundBuffer(effect);
    platform::SetSoundBufferPosition(effect, 0);
    // Start at a random point of the device's cycle, as a key press would.
    std::this_thread::sleep_for(std::chrono::microseconds(std::rand() % 12000));
    const auto start = Clock::now();
    platform::PlaySoundBuffer(effect, false);
    uint32_t play = 0;
    while (play == 0 && platform::SoundBufferStatus(effect) != 0) {
      platform::GetSoundBufferPosition(effect, &play, nullptr);
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    worst = std::max(worst, seconds);
    state.SetIterationTime(seconds);
  }
  state.counters["worst_ms"] = worst * 1000;
  state.counters["device_rate"] = platform::AudioDeviceRate();
  state.counters["buffer_frames"] = platform::AudioDeviceBufferFrames();
  platform::CloseAudioDevice();
}
BENCHMARK(BM_PlayToFirstMixedSample)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);

}  // namespace
