// The SDL audio device: signed 16-bit stereo, pulled by SDL's audio thread
// in blocks of at most 512 frames.
#include <SDL.h>

#include "engine/platform/audio/alsa_messages.h"
#include "engine/platform/audio/mixer_state.h"

namespace platform {
namespace {

constexpr int kWantedRate = 44100;
constexpr Uint16 kWantedFrames = 512;

void SDLCALL PullAudio(void*, Uint8* stream, int length) {
  const uint32_t frames = static_cast<uint32_t>(length) / 4;
  std::lock_guard lock(mixer.mutex);
  MixLocked(reinterpret_cast<int16_t*>(stream), frames);
}

}  // namespace

// ALSA stays quiet while the device is open too: SDL's device watch asks it
// again from its own thread.
bool OpenSdlAudio(uint32_t& rate, uint32_t& bufferFrames, uint32_t& device) {
  QuietAlsaMessages(true);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    QuietAlsaMessages(false);
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = kWantedRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = kWantedFrames;
  want.callback = PullAudio;
  SDL_AudioSpec have{};
  // SDL converts anything else; only 44100 or 48000 Hz are taken as they come.
  const SDL_AudioDeviceID id =
      SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (id == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    QuietAlsaMessages(false);
    return false;
  }
  if (have.freq != 44100 && have.freq != 48000) {
    SDL_CloseAudioDevice(id);
    const SDL_AudioDeviceID fixed = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (fixed == 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      QuietAlsaMessages(false);
      return false;
    }
    device = fixed;
  } else {
    device = id;
  }
  rate = static_cast<uint32_t>(have.freq);
  bufferFrames = std::min<uint32_t>(have.samples, kWantedFrames);
  // The callback mixes silence until the mixer has its rate, then sounds.
  {
    std::lock_guard lock(mixer.mutex);
    mixer.rate = rate;
    mixer.bufferFrames = bufferFrames;
  }
  SDL_PauseAudioDevice(device, 0);
  return true;
}

void PauseSdlAudio(uint32_t device, bool paused) { SDL_PauseAudioDevice(device, paused ? 1 : 0); }

void CloseSdlAudio(uint32_t device) {
  // Waits for a running callback; the mixer's mutex must not be held here.
  SDL_CloseAudioDevice(device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  QuietAlsaMessages(false);
}

}  // namespace platform
