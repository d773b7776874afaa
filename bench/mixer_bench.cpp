// The mixer's work for one device block (512 frames at 44100 Hz, 11.6 ms of
// sound): a fight's voices (effects as the game holds them, 11025 Hz 8-bit
// mono, and the music, 22050 Hz 16-bit stereo), at levels whose sum stays
// under the output limiter's ceiling and at levels where it acts.
#include <benchmark/benchmark.h>

#include <cstring>
#include <mutex>
#include <vector>

#include "engine/platform/audio/mixer_state.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/platform/platform.h"

namespace {

platform::SoundBuffer* LoopingBuffer(const platform::PcmFormat& format, uint32_t bytes,
                                     uint8_t fill) {
  platform::SoundBuffer* b = platform::CreateSoundBuffer(format, bytes);
  platform::LockedRegions r;
  platform::LockSoundBuffer(b, 0, 0, platform::kLockEntireBuffer, r);
  std::memset(r.first, fill, r.firstBytes);
  platform::UnlockSoundBuffer(b, r);
  platform::PlaySoundBuffer(b, true);
  return b;
}

// Arguments: effect voices, and the effects' byte (128 is silence; 200 puts
// eight voices and the music past the ceiling).
void BM_MixOneDeviceBlock(benchmark::State& state) {
  static auto backend = platform::CreateHeadlessBackend(platform::InputScript{});
  platform::StartWith(backend.get(), platform::RunOptions{});
  if (!platform::OpenAudioDevice()) {
    state.SkipWithError("no headless audio device");
    return;
  }
  std::vector<platform::SoundBuffer*> voices;
  for (int i = 0; i < state.range(0); ++i) {
    voices.push_back(LoopingBuffer(platform::MakePcmFormat(11025, 8, 1), 11025,
                                   static_cast<uint8_t>(state.range(1))));
  }
  voices.push_back(LoopingBuffer(platform::MakePcmFormat(22050, 16, 2), 88200, 0x10));
  std::vector<int16_t> out(512 * 2);
  for (auto _ : state) {
    std::lock_guard lock(platform::mixer.mutex);
    platform::MixLocked(out.data(), 512);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * 512);
  for (platform::SoundBuffer* b : voices) platform::ReleaseSoundBuffer(b);
  platform::CloseAudioDevice();
}
BENCHMARK(BM_MixOneDeviceBlock)->Args({8, 140})->Args({8, 200})->Unit(benchmark::kMicrosecond);

// A silent block after a loud passage: the limiter's envelope starts each
// block where a long decay leaves it (4.6e-42, a denormal float, unless the
// limiter rests at 0 below one sample step).
void BM_MixSilenceAfterALoudPassage(benchmark::State& state) {
  static auto backend = platform::CreateHeadlessBackend(platform::InputScript{});
  platform::StartWith(backend.get(), platform::RunOptions{});
  if (!platform::OpenAudioDevice()) {
    state.SkipWithError("no headless audio device");
    return;
  }
  platform::SoundBuffer* quiet = LoopingBuffer(platform::MakePcmFormat(11025, 8, 1), 11025, 128);
  std::vector<int16_t> out(512 * 2);
  for (auto _ : state) {
    std::lock_guard lock(platform::mixer.mutex);
    platform::mixer.limiterEnvelope = 4.6e-42f;
    platform::mixer.limiterHeldFrames = 0;
    platform::MixLocked(out.data(), 512);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * 512);
  platform::ReleaseSoundBuffer(quiet);
  platform::CloseAudioDevice();
}
BENCHMARK(BM_MixSilenceAfterALoudPassage)->Unit(benchmark::kMicrosecond);

}  // namespace
