// The streaming back end's start-up and shutdown. Start-up takes its steps
// in order and reports each failure in a box (caption "DirectSound Demo");
// a failed step releases everything the earlier steps made, and the sound
// stays off for the run. Shutdown stops the music first, then the effects,
// then the primary buffer and the device.
#include <algorithm>
#include <new>

#include "engine/audio/sound.h"
#include "engine/audio/stream/effect_controls.h"
#include "engine/audio/stream/music_streamer.h"
#include "engine/audio/stream/sound_gate.h"
#include "engine/platform/platform.h"

namespace {

using platform::BoxIcon;

constexpr uint32_t kPrimaryBufferFrames = 1024;

bool StepFails(int step) { return streamSound.failStartupStep == step; }

void StartupBox(const char* text) { platform::MessageBox(text, kStartupCaption, BoxIcon::kError); }

// The primary format record: PCM, 2 channels, 22050 Hz, 16 bits; it is
// kept, not applied, as the device keeps its own format.
void FillPrimaryFormat(std::vector<uint8_t>& block) {
  const WaveFormat pcm = MakeWaveFormat(platform::MakePcmFormat(22050, 16, 2));
  std::copy(pcm.bytes.begin(), pcm.bytes.end(), block.begin());
}

// The primary buffer plays the device's own format: silence, looping.
platform::SoundBuffer* CreatePrimaryBuffer() {
  const uint32_t rate = platform::AudioDeviceRate() ? platform::AudioDeviceRate() : 44100;
  return platform::CreateSoundBuffer(platform::MakePcmFormat(rate, 16, 2),
                                     kPrimaryBufferFrames * 4);
}

// Releases what a failed start-up had made.
void ReleaseStartup() {
  platform::ReleaseSoundBuffer(streamSound.primaryBuffer);
  streamSound.primaryBuffer = nullptr;
  streamSound.comInitialised = false;
  streamSound.primaryFormat = std::vector<uint8_t>();
}

bool StartModule() {
  // Step 2: the largest format the device could take.
  const size_t largest = StepFails(2) ? 0 : std::max(kLargestFormatBytes, kWaveFormatHeaderBytes);
  if (largest == 0) {
    StartupBox("ACM Metrics failed, aborting");
    return false;
  }
  // Step 3.
  try {
    if (StepFails(3)) throw std::bad_alloc();
    streamSound.primaryFormat.assign(largest, 0);
  } catch (const std::bad_alloc&) {
    StartupBox("Out of Memory");
    return false;
  }
  FillPrimaryFormat(streamSound.primaryFormat);
  // Step 4: the component library (nothing to set up here).
  if (StepFails(4)) {
    StartupBox("Failed to initialize COM library");
    ReleaseStartup();
    return false;
  }
  streamSound.comInitialised = true;
  // Step 5: the device object.
  if (StepFails(5)) {
    StartupBox("Failed to create DirectSound COM object");
    ReleaseStartup();
    return false;
  }
  // Step 6: the default device. A machine without one plays on the silent
  // mixer, as `tarvola` does: the effects and the music run (and are
  // traced) as with a device, unheard.
  if (StepFails(6)) {
    ReleaseStartup();
    return false;
  }
  platform::OpenAudioDevice();
  // Step 7: the cooperative level.
  if (StepFails(7)) {
    StartupBox("DirectSound SetCooperativeLevel failed");
    ReleaseStartup();
    return false;
  }
  // Step 8.
  streamSound.primaryBuffer = StepFails(8) ? nullptr : CreatePrimaryBuffer();
  if (!streamSound.primaryBuffer) {
    StartupBox("Cannot create primary buffer");
    ReleaseStartup();
    return false;
  }
  // Step 9.
  if (StepFails(9) || !platform::PlaySoundBuffer(streamSound.primaryBuffer, true)) {
    ReleaseStartup();
    return false;
  }
  return true;
}

// Whatever way the run ends, the music timer is stopped and joined before
// the device goes (finishers run last-added first).
void AddFinisher() {
  if (streamSound.finisherAdded) return;
  streamSound.finisherAdded = true;
  platform::AtFinish([] {
    streamSound.finisherAdded = false;
    ShutdownSound(streamSound.ownerWindow);
  });
}

}  // namespace

void InitSound(WindowHandle window) {
  if (streamSound.running) return;
  streamSound.ownerWindow = window;
  streamSound.controlList.clear();
  const bool started = StartModule();
  streamSound.running = started;
  soundAvailable = started ? 1 : 0;
  if (started) AddFinisher();
}

void ShutdownSound(WindowHandle) {
  // Runs whenever start-up succeeded, also after the sound was turned off
  // on the way, so that nothing it started outlives it.
  if (!streamSound.running) return;
  ShutdownMusicStream();
  for (auto& control : streamSound.controlList) StopEffectControl(*control);
  for (auto& control : streamSound.controlList) DisposeEffectControl(control);
  streamSound.controlList.clear();
  platform::StopSoundBuffer(streamSound.primaryBuffer);
  platform::ReleaseSoundBuffer(streamSound.primaryBuffer);
  streamSound.primaryBuffer = nullptr;
  platform::CloseAudioDevice();
  streamSound.comInitialised = false;
  streamSound.primaryFormat = std::vector<uint8_t>();
  streamSound.running = false;
  soundAvailable = 0;
}
