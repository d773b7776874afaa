// Opening and closing the sound device, and the clock-driven mixing of the
// headless and silent sinks.
#include <chrono>
#include <map>

#include "engine/platform/audio/mixer_state.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/platform/platform.h"

namespace platform {
namespace {

constexpr uint32_t kHeadlessRate = 44100;
constexpr uint32_t kDeviceBufferFrames = 512;
constexpr uint32_t kMixChunkFrames = 4096;

HeadlessBackend* HeadlessClockSource() {
  return Started() ? dynamic_cast<HeadlessBackend*>(&Current()) : nullptr;
}

uint64_t SteadyMicros() {
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count());
}

// Mixes the clock-driven sink up to frame `target`. Caller holds the mutex.
void MixUpToLocked(uint64_t target) {
  int16_t chunk[kMixChunkFrames * 2];
  while (mixer.mixedFrames < target) {
    const uint32_t n =
        static_cast<uint32_t>(std::min<uint64_t>(kMixChunkFrames, target - mixer.mixedFrames));
    MixLocked(chunk, n);
    mixer.mixedFrames += n;
    if (mixer.sink != AudioSink::kHeadless) continue;
    if (mixer.keepMixed) mixer.mixed.insert(mixer.mixed.end(), chunk, chunk + 2 * n);
    if (mixer.recording) RecordAudio(chunk, n);
  }
}

struct CloseHooks {
  int nextId = 1;
  std::map<int, std::function<void()>> hooks;
};
CloseHooks closeHooks;

uint64_t FramesAt(uint64_t micros) { return micros * mixer.rate / 1000000; }

void OpenClockSink(AudioSink sink, uint32_t rate) {
  mixer.rate = rate;
  mixer.bufferFrames = kDeviceBufferFrames;
  mixer.mixedFrames = 0;
  mixer.mixed.clear();
  mixer.limiterEnvelope = 0.0f;
  mixer.limiterHeldFrames = 0;
  mixer.silentStartMicros = sink == AudioSink::kSilent ? SteadyMicros() : 0;
  mixer.sink = sink;
  // Events pumped by waits and frames keep the mix in step with the clock.
  mixer.pumpHook = AddPumpHook([] { CatchUpAudio(); });
}

}  // namespace

uint64_t AudioClockMicros() {
  if (mixer.sink == AudioSink::kHeadless) {
    HeadlessBackend* headless = HeadlessClockSource();
    return headless ? headless->clock.microseconds : 0;
  }
  return SteadyMicros() - mixer.silentStartMicros;
}

bool OpenAudioDevice() {
  if (mixer.sink != AudioSink::kClosed) return AudioDeviceAudible();
  if (!Started()) return false;
  if (Options().headless || HeadlessClockSource()) {
    OpenClockSink(AudioSink::kHeadless, kHeadlessRate);
    mixer.recording =
        !Options().audioOut.empty() && OpenAudioRecorder(Options().audioOut, kHeadlessRate);
  } else {
    uint32_t rate = 0, frames = 0, device = 0;
    if (OpenSdlAudio(rate, frames, device)) {
      std::lock_guard lock(mixer.mutex);
      mixer.rate = rate;
      mixer.bufferFrames = frames;
      mixer.limiterEnvelope = 0.0f;
      mixer.limiterHeldFrames = 0;
      mixer.sdlDevice = device;
      mixer.sink = AudioSink::kSdl;
    } else {
      // No sound card or server: run silent, with no box and no delay, and
      // say so once in the program's own words.
      static bool told = false;
      if (!told) {
        told = true;
        LogLine("no sound device: playing without sound");
      }
      OpenClockSink(AudioSink::kSilent, kHeadlessRate);
    }
  }
  if (!mixer.finisherAdded) {
    mixer.finisherAdded = true;
    AtFinish([] {
      mixer.finisherAdded = false;  // the finishers are spent after a finish
      CloseAudioDevice();
    });
  }
  return AudioDeviceAudible();
}

bool AudioDeviceAudible() {
  const AudioSink sink = mixer.sink;
  return sink == AudioSink::kSdl || sink == AudioSink::kHeadless;
}

void CloseAudioDevice() {
  const AudioSink sink = mixer.sink;
  if (sink == AudioSink::kClosed) return;
  CatchUpAudio();
  KillAllPeriodicTimers();
  // Copy: a hook may remove itself.
  auto hooks = closeHooks.hooks;
  for (auto& [id, hook] : hooks) hook();
  if (sink == AudioSink::kSdl) CloseSdlAudio(mixer.sdlDevice);
  if (mixer.pumpHook) RemovePumpHook(mixer.pumpHook);
  if (mixer.recording) CloseAudioRecorder();
  std::lock_guard lock(mixer.mutex);
  mixer.pumpHook = 0;
  mixer.recording = false;
  mixer.sdlDevice = 0;
  mixer.buffers.clear();
  mixer.streams.clear();
  mixer.rate = 0;
  mixer.sink = AudioSink::kClosed;
}

void PauseAudioDevice(bool paused) {
  // Headless, the mix follows the virtual clock, which a pause leaves alone.
  if (mixer.sink == AudioSink::kSdl) PauseSdlAudio(mixer.sdlDevice, paused);
  if (mixer.sink != AudioSink::kSilent) return;
  // The silent sink runs on the steady clock: the paused time is taken out.
  if (paused) {
    mixer.pausedAtMicros = SteadyMicros();
  } else if (mixer.pausedAtMicros) {
    mixer.silentStartMicros += SteadyMicros() - mixer.pausedAtMicros;
    mixer.pausedAtMicros = 0;
  }
}

int AddAudioDeviceCloseHook(std::function<void()> hook) {
  const int id = closeHooks.nextId++;
  closeHooks.hooks[id] = std::move(hook);
  return id;
}

void RemoveAudioDeviceCloseHook(int id) { closeHooks.hooks.erase(id); }

uint32_t AudioDeviceRate() { return mixer.rate; }
uint32_t AudioDeviceBufferFrames() { return mixer.bufferFrames; }

void KeepMixedAudio(bool keep) {
  std::lock_guard lock(mixer.mutex);
  mixer.keepMixed = keep;
  if (!keep) mixer.mixed.clear();
}

const std::vector<int16_t>& MixedAudio() {
  CatchUpAudio();
  return mixer.mixed;
}

void CatchUpAudio() {
  const AudioSink sink = mixer.sink;
  if (sink == AudioSink::kSilent) {
    std::lock_guard lock(mixer.mutex);
    MixUpToLocked(FramesAt(AudioClockMicros()));
    return;
  }
  if (sink != AudioSink::kHeadless || mixer.catchingUp) return;
  // Headless: mix up to each due timer tick in turn, run the tick (which may
  // change buffers; its own calls do not recurse into here), then go on.
  mixer.catchingUp = true;
  const uint64_t now = AudioClockMicros();
  for (;;) {
    uint64_t due = 0;
    uint32_t id = 0;
    const bool tick = NextHeadlessTimerTick(now, due, id);
    {
      std::lock_guard lock(mixer.mutex);
      MixUpToLocked(FramesAt(tick ? due : now));
    }
    if (!tick) break;
    FireHeadlessTimer(id);
  }
  mixer.catchingUp = false;
}

}  // namespace platform
