// Sound buffers: creation, cursors, locks and the play controls. Every call
// first brings a clock-driven mixer up to the present, so that a change
// takes effect at the moment it is made.
#include <algorithm>

#include "engine/platform/audio/mixer_state.h"

namespace platform {
namespace {

// The mixer owns the buffers through mixer.buffers, and callers hold raw pointers that end with
// ReleaseSoundBuffer. Calls that depend on the moving play state run CatchUpAudio first and take
// mixer.mutex after it; the order matters because catching up can fire timer ticks that call these
// same functions, and the mutex is not recursive. Cursors are kept in frames and become bytes only
// in PlayByte and WriteByte. A lost buffer refuses to play or lock until RestoreSoundBuffer has
// silenced and rewound it.
constexpr uint32_t kMaxBufferBytes = 256u << 20;
constexpr uint32_t kMinFrequency = 100;
constexpr uint32_t kMaxFrequency = 200000;

uint32_t PlayByte(const SoundBuffer& b) {
  // The high 32 bits hold the whole frame and the fraction is dropped: position 100.5 with 4-byte
  // blocks gives byte 400.
  return static_cast<uint32_t>(b.position >> 32) * b.format.blockAlign;
}

uint32_t WriteByte(const SoundBuffer& b) {
  // Besides giving a stopped buffer its play cursor, this keeps a zero mixer rate or frame count
  // out of the divisions below.
  if (!b.playing || mixer.rate == 0 || b.frames == 0) return PlayByte(b);
  // The mixer may already have taken one device buffer ahead of the cursor.
  const uint64_t rate = b.frequency ? b.frequency : b.format.samplesPerSec;
  // One device buffer measured in this buffer's own frames, rounded up so that a partly used frame
  // counts as taken: 512 frames at 44100 Hz from an 8000 Hz buffer are 92.9, so 93.
  const uint64_t ahead =
      (static_cast<uint64_t>(mixer.bufferFrames) * rate + mixer.rate - 1) / mixer.rate;
  // The cursor wraps at the end: frame 950 plus 93 in a 1000-frame buffer is frame 43.
  const uint64_t frame = ((b.position >> 32) + ahead) % b.frames;
  return static_cast<uint32_t>(frame) * b.format.blockAlign;
}

}  // namespace

PcmFormat MakePcmFormat(uint32_t samplesPerSec, uint16_t bitsPerSample, uint16_t channels) {
  PcmFormat f;
  f.formatTag = 1;
  f.channels = channels;
  f.samplesPerSec = samplesPerSec;
  f.bitsPerSample = bitsPerSample;
  f.blockAlign = static_cast<uint16_t>(channels * bitsPerSample / 8);
  // Needs blockAlign set first: 44100 Hz in 16-bit stereo has 4-byte blocks and 176400 bytes per
  // second.
  f.avgBytesPerSec = samplesPerSec * f.blockAlign;
  return f;
}

// Passing also means blockAlign is between 1 and 4, so the calls below can divide by it.
bool PlayablePcmFormat(const PcmFormat& f) {
  return f.formatTag == 1 && (f.bitsPerSample == 8 || f.bitsPerSample == 16) &&
         (f.channels == 1 || f.channels == 2) && f.samplesPerSec >= kMinFrequency &&
         f.samplesPerSec <= kMaxFrequency && f.blockAlign == f.channels * f.bitsPerSample / 8;
}

SoundBuffer* CreateSoundBuffer(const PcmFormat& format, uint32_t bytes) {
  if (!PlayablePcmFormat(format) || bytes > kMaxBufferBytes) return nullptr;
  // A trailing part of a block is cut off: 10 bytes of 4-byte blocks make 2 frames and 8 bytes of
  // storage.
  const uint32_t frames = bytes / format.blockAlign;
  // A buffer without frames would make the modulo in SetSoundBufferPosition divide by zero.
  if (frames == 0) return nullptr;
  auto buffer = std::make_unique<SoundBuffer>();
  buffer->format = format;
  buffer->frames = frames;
  // Silence: 0x80 for unsigned 8-bit samples, 0 for 16-bit ones.
  buffer->bytes.assign(static_cast<size_t>(frames) * format.blockAlign,
                       format.bitsPerSample == 8 ? 0x80 : 0x00);
  CatchUpAudio();
  std::lock_guard lock(mixer.mutex);
  // The list holds pointers, so the address handed out stays the same when the vector grows.
  mixer.buffers.push_back(std::move(buffer));
  return mixer.buffers.back().get();
}

void ReleaseSoundBuffer(SoundBuffer* buffer) {
  if (!buffer) return;
  CatchUpAudio();
  std::lock_guard lock(mixer.mutex);
  auto& list = mixer.buffers;
  list.erase(std::remove_if(list.begin(), list.end(), [&](auto& b) { return b.get() == buffer; }),
             list.end());
}

uint32_t SoundBufferBytes(const SoundBuffer* buffer) {
  return buffer ? static_cast<uint32_t>(buffer->bytes.size()) : 0;
}

PcmFormat SoundBufferFormat(const SoundBuffer* buffer) {
  return buffer ? buffer->format : PcmFormat{};
}

bool PlaySoundBuffer(SoundBuffer* buffer, bool looping) {
  if (!buffer) return false;
  CatchUpAudio();
  std::lock_guard lock(mixer.mutex);
  if (buffer->lost) return false;
  buffer->looping = looping;
  buffer->playing = true;  // a playing buffer goes on from where it is
  return true;
}

void StopSoundBuffer(SoundBuffer* buffer) {
  if (!buffer) return;
  CatchUpAudio();
  std::lock_guard lock(mixer.mutex);
  buffer->playing = false;
}

uint32_t SoundBufferStatus(const SoundBuffer* buffer) {
  if (!buffer) return 0;
  CatchUpAudio();
  std::lock_guard lock(mixer.mutex);
  // A lost buffer reports this bit alone.
  if (buffer->lost) return kSoundBufferLost;
  uint32_t status = 0;
  // The looping choice outlives a stop, so it is reported only together with playing.
  if (buffer->playing) status |= kSoundPlaying | (buffer->looping ? kSoundLooping : 0);
  return status;
}

void GetSoundBufferPosition(const SoundBuffer* buffer, uint32_t* play, uint32_t* write) {
  if (!buffer) return;
  CatchUpAudio();
  std::lock_guard lock(mixer.mutex);
  if (play) *play = PlayByte(*buffer);
  if (write) *write = WriteByte(*buffer);
}

void SetSoundBufferPosition(SoundBuffer* buffer, uint32_t play) {
  if (!buffer) return;
  CatchUpAudio();
  std::lock_guard lock(mixer.mutex);
  // With 4-byte blocks and 1000 frames, byte 4003 is frame 1000, which wraps to 0. The store below
  // also clears the fraction.
  const uint32_t frame = (play / buffer->format.blockAlign) % buffer->frames;
  buffer->position = static_cast<uint64_t>(frame) << 32;
}

bool LockSoundBuffer(SoundBuffer* buffer, uint32_t offset, uint32_t bytes, uint32_t flags,
                     LockedRegions& regions) {
  // Cleared before any check, so a refused lock leaves no old pointers behind.
  regions = LockedRegions{};
  if (!buffer) return false;
  CatchUpAudio();
  std::lock_guard lock(mixer.mutex);
  const uint32_t size = static_cast<uint32_t>(buffer->bytes.size());
  if (buffer->lost) return false;
  // The write cursor replaces the caller's offset; kLockEntireBuffer, tested next, overrides both
  // offset and length.
  if (flags & kLockFromWriteCursor) offset = WriteByte(*buffer);
  if (flags & kLockEntireBuffer) {
    offset = 0;
    bytes = size;
  }
  // With the length held to the buffer's size, a range can wrap at most once and two regions are
  // enough.
  if (bytes == 0 || bytes > size || offset >= size) return false;
  regions.first = buffer->bytes.data() + offset;
  // In a 1000-byte buffer, 300 bytes from offset 900 give 100 bytes here and 200 from the start.
  regions.firstBytes = std::min(bytes, size - offset);
  if (regions.firstBytes < bytes) {
    regions.second = buffer->bytes.data();
    regions.secondBytes = bytes - regions.firstBytes;
  }
  return true;
}

// Nothing is copied back, since the regions point straight into the buffer's own bytes. The mutex
// is not held between lock and unlock, so mixing can go on meanwhile.
bool UnlockSoundBuffer(SoundBuffer* buffer, const LockedRegions& regions) {
  if (!buffer) return false;
  std::lock_guard lock(mixer.mutex);
  const uint8_t* begin = buffer->bytes.data();
  const uint8_t* end = begin + buffer->bytes.size();
  auto inside = [&](const uint8_t* p, uint32_t n) {
    // A null region passes, which covers the unused second one.
    return !p || (p >= begin && n <= static_cast<size_t>(end - p));
  };
  return !buffer->lost && inside(regions.first, regions.firstBytes) &&
         inside(regions.second, regions.secondBytes);
}

void SetSoundBufferVolume(SoundBuffer* buffer, int32_t hundredthsDb) {
  if (!buffer) return;
  CatchUpAudio();
  std::lock_guard lock(mixer.mutex);
  buffer->volume = std::clamp(hundredthsDb, kVolumeMin, kVolumeMax);
  // Gains depend on volume and pan together, so both setters recompute them.
  buffer->gains = GainsFor(buffer->volume, buffer->pan);
}

int32_t SoundBufferVolume(const SoundBuffer* buffer) {
  std::lock_guard lock(mixer.mutex);
  return buffer ? buffer->volume : 0;
}

void SetSoundBufferPan(SoundBuffer* buffer, int32_t pan) {
  if (!buffer) return;
  CatchUpAudio();
  std::lock_guard lock(mixer.mutex);
  buffer->pan = std::clamp(pan, kPanLeft, kPanRight);
  buffer->gains = GainsFor(buffer->volume, buffer->pan);
}

int32_t SoundBufferPan(const SoundBuffer* buffer) {
  std::lock_guard lock(mixer.mutex);
  return buffer ? buffer->pan : 0;
}

void SetSoundBufferFrequency(SoundBuffer* buffer, uint32_t hertz) {
  if (!buffer) return;
  CatchUpAudio();
  std::lock_guard lock(mixer.mutex);
  // Zero is tested before the clamp, which would otherwise turn it into 100 Hz. Stored as 0, it
  // makes readers fall back to the format's rate.
  buffer->frequency =
      hertz == kFrequencyAsRecorded ? 0 : std::clamp(hertz, kMinFrequency, kMaxFrequency);
}

uint32_t SoundBufferFrequency(const SoundBuffer* buffer) {
  std::lock_guard lock(mixer.mutex);
  if (!buffer) return 0;
  return buffer->frequency ? buffer->frequency : buffer->format.samplesPerSec;
}

bool RestoreSoundBuffer(SoundBuffer* buffer) {
  if (!buffer) return false;
  CatchUpAudio();
  std::lock_guard lock(mixer.mutex);
  // A buffer that is not lost keeps its sound, cursor and play state.
  if (buffer->lost) {
    buffer->lost = false;
    buffer->playing = false;
    buffer->position = 0;
    std::fill(buffer->bytes.begin(), buffer->bytes.end(),
              buffer->format.bitsPerSample == 8 ? 0x80 : 0x00);
  }
  return true;
}

void LoseAllSoundBuffers() {
  CatchUpAudio();
  std::lock_guard lock(mixer.mutex);
  for (auto& b : mixer.buffers) {
    // Bytes and cursor stay as they are until a restore resets them.
    b->lost = true;
    b->playing = false;
  }
}

}  // namespace platform
