// Push streams: decoded sound queued by a media player and mixed as it comes.
#include <algorithm>

#include "engine/platform/audio/mixer_state.h"

namespace platform {
namespace {
// 67108864 bytes for each stream, counting both unmixed and partial bytes.
constexpr size_t kMaxQueuedBytes = 64u << 20;
}

AudioStream* OpenAudioStream(const PcmFormat& format) {
  if (!PlayablePcmFormat(format)) return nullptr;
  auto stream = std::make_unique<AudioStream>();
  stream->format = format;
  CatchUpAudio();
  std::lock_guard lock(mixer.mutex);
  mixer.streams.push_back(std::move(stream));
  // The mixer's list owns the stream; this pointer holds until CloseAudioStream or until closing
  // the device clears the list.
  return mixer.streams.back().get();
}

bool QueueAudioStream(AudioStream* stream, const void* bytes, uint32_t count) {
  if (!stream || (count != 0 && !bytes)) return false;
  // Must come before the lock, as it takes the same mutex itself. On clock-driven sinks it mixes
  // the sound already due before the queue changes.
  CatchUpAudio();
  std::lock_guard lock(mixer.mutex);
  // Past the limit the whole push is refused and nothing is stored.
  if (stream->queue.size() - stream->head + stream->partial.size() + count > kMaxQueuedBytes) {
    return false;
  }
  // Only whole blocks go to the mixer; a split block waits in `partial`.
  const auto* p = static_cast<const uint8_t*>(bytes);
  stream->partial.insert(stream->partial.end(), p, p + count);
  // With 4-byte blocks, 3 bytes waiting and 6 new ones make 9: 8 move to the queue and 1 stays.
  const size_t whole =
      stream->partial.size() / stream->format.blockAlign * stream->format.blockAlign;
  stream->queue.insert(stream->queue.end(), stream->partial.begin(),
                       stream->partial.begin() + static_cast<std::ptrdiff_t>(whole));
  stream->partial.erase(stream->partial.begin(),
                        stream->partial.begin() + static_cast<std::ptrdiff_t>(whole));
  return true;
}

uint32_t QueuedAudioStreamBytes(const AudioStream* stream) {
  if (!stream) return 0;
  CatchUpAudio();
  std::lock_guard lock(mixer.mutex);
  // Bytes before head are already mixed but not yet erased, so they are left out.
  return static_cast<uint32_t>(stream->queue.size() - stream->head + stream->partial.size());
}

uint64_t PlayedAudioStreamBytes(const AudioStream* stream) {
  if (!stream) return 0;
  CatchUpAudio();
  std::lock_guard lock(mixer.mutex);
  return stream->played;
}

void ClearAudioStream(AudioStream* stream) {
  if (!stream) return;
  CatchUpAudio();
  std::lock_guard lock(mixer.mutex);
  stream->queue.clear();
  stream->partial.clear();
  stream->head = 0;
  // New sound then starts exactly on its first frame; the played total is kept.
  stream->fraction = 0;
}

void CloseAudioStream(AudioStream* stream) {
  if (!stream) return;
  CatchUpAudio();
  std::lock_guard lock(mixer.mutex);
  auto& list = mixer.streams;
  // Erasing the entry destroys the stream, so the caller's pointer is dead afterwards.
  list.erase(std::remove_if(list.begin(), list.end(), [&](auto& s) { return s.get() == stream; }),
             list.end());
}

}  // namespace platform
