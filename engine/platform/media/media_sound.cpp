// The media window's sound: a push stream of the mixer, fed a quarter of a
// second ahead. Stopping keeps what was not yet heard, so playing again goes
// on from the same place.
#include <algorithm>

#include "engine/platform/media/media_window_state.h"

namespace platform {

namespace {
constexpr size_t kBytesPerFrame = 4;  // 16-bit stereo

size_t LeadBytes() {
  const uint32_t rate = AudioDeviceRate() ? AudioDeviceRate() : 44100;
  return static_cast<size_t>(rate) * kBytesPerFrame * kSoundLeadMs / 1000;
}
}  // namespace

void OpenWindowSound(MediaWindow& window) {
  if (window.sound || !DecoderInfo(*window.decoder).hasAudio) return;
  const uint32_t rate = AudioDeviceRate();
  if (rate == 0) return;  // no sound device: the clip plays silent
  window.sound = OpenAudioStream(MakePcmFormat(rate, 16, 2));
  window.soundBytesQueued = 0;
}

void FeedWindowSound(MediaWindow& window) {
  std::vector<int16_t> decoded;
  TakeSound(*window.decoder, decoded);
  if (!window.sound) return;  // silent: what was decoded is dropped
  window.pendingSound.insert(window.pendingSound.end(), decoded.begin(), decoded.end());
  const size_t queued = QueuedAudioStreamBytes(window.sound);
  const size_t lead = LeadBytes();
  if (queued >= lead || window.pendingSound.empty()) return;
  const size_t samples = std::min(window.pendingSound.size(), (lead - queued) / 2);
  if (!QueueAudioStream(window.sound, window.pendingSound.data(),
                        static_cast<uint32_t>(samples * 2))) {
    return;
  }
  window.soundBytesQueued += samples * 2;
  window.recentSound.insert(window.recentSound.end(), window.pendingSound.begin(),
                            window.pendingSound.begin() + static_cast<std::ptrdiff_t>(samples));
  window.pendingSound.erase(window.pendingSound.begin(),
                            window.pendingSound.begin() + static_cast<std::ptrdiff_t>(samples));
  // Only the unheard tail can ever be needed again.
  const size_t keep = lead / 2 * 2;
  if (window.recentSound.size() > keep) {
    window.recentSound.erase(window.recentSound.begin(),
                             window.recentSound.end() - static_cast<std::ptrdiff_t>(keep));
  }
}

void HaltWindowSound(MediaWindow& window) {
  if (!window.sound) return;
  const uint64_t played = PlayedAudioStreamBytes(window.sound);
  const uint64_t unheardBytes =
      window.soundBytesQueued > played ? window.soundBytesQueued - played : 0;
  ClearAudioStream(window.sound);
  const size_t unheard =
      std::min(static_cast<size_t>(unheardBytes / kBytesPerFrame) * 2, window.recentSound.size());
  window.pendingSound.insert(window.pendingSound.begin(),
                             window.recentSound.end() - static_cast<std::ptrdiff_t>(unheard),
                             window.recentSound.end());
  window.recentSound.clear();
  window.soundBytesQueued = played;
}

bool WindowSoundPending(const MediaWindow& window) {
  return window.sound && (QueuedAudioStreamBytes(window.sound) > 0 || !window.pendingSound.empty());
}

void CloseWindowSound(MediaWindow& window) {
  if (window.sound) CloseAudioStream(window.sound);
  window.sound = nullptr;
  // Fresh buffers: a closed window stays in the registry for good.
  window.pendingSound = std::vector<int16_t>{};
  window.recentSound = std::vector<int16_t>{};
  window.soundBytesQueued = 0;
}

}  // namespace platform
