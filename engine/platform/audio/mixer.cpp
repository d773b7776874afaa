// The mixing arithmetic: every playing buffer and stream, resampled to the
// device rate by linear interpolation, scaled by its gains, summed, held
// under full scale by the output limiter and clipped to signed 16 bits.
#include <algorithm>
#include <cmath>

#include "engine/platform/audio/mixer_state.h"

namespace platform {

MixerState mixer;

namespace {

struct Frame {
  int32_t left = 0;
  int32_t right = 0;
};

// One frame of PCM bytes as signed 16-bit values (8-bit PCM is unsigned).
Frame ReadFrame(const uint8_t* p, const PcmFormat& format) {
  auto sample = [&](int channel) -> int32_t {
    if (format.bitsPerSample == 8) return (static_cast<int32_t>(p[channel]) - 128) << 8;
    return static_cast<int16_t>(static_cast<uint16_t>(p[channel * 2] | (p[channel * 2 + 1] << 8)));
  };
  const int32_t left = sample(0);
  return {left, format.channels == 2 ? sample(1) : left};
}

int32_t Lerp(int32_t a, int32_t b, uint32_t fraction) {
  return a + static_cast<int32_t>((static_cast<int64_t>(b - a) * fraction) >> 32);
}

void AddScaled(int32_t* acc, Frame f, const ChannelGains& gains) {
  acc[0] += static_cast<int32_t>((static_cast<int64_t>(f.left) * gains.left) >> 16);
  acc[1] += static_cast<int32_t>((static_cast<int64_t>(f.right) * gains.right) >> 16);
}

uint64_t StepFor(uint32_t sourceRate) {
  return (static_cast<uint64_t>(sourceRate) << 32) / mixer.rate;
}

void MixBuffer(SoundBuffer& b, int32_t* acc, uint32_t frames) {
  if (!b.playing || b.lost || b.frames == 0) return;
  const uint64_t step = StepFor(b.frequency ? b.frequency : b.format.samplesPerSec);
  const uint64_t end = static_cast<uint64_t>(b.frames) << 32;
  const uint32_t align = b.format.blockAlign;
  for (uint32_t i = 0; i < frames; ++i) {
    const uint32_t index = static_cast<uint32_t>(b.position >> 32);
    const uint32_t fraction = static_cast<uint32_t>(b.position);
    const Frame a = ReadFrame(&b.bytes[static_cast<size_t>(index) * align], b.format);
    Frame next = a;
    if (index + 1 < b.frames) {
      next = ReadFrame(&b.bytes[static_cast<size_t>(index + 1) * align], b.format);
    } else if (b.looping) {
      next = ReadFrame(b.bytes.data(), b.format);  // the loop is seamless
    }
    AddScaled(acc + 2 * i, {Lerp(a.left, next.left, fraction), Lerp(a.right, next.right, fraction)},
              b.gains);
    b.position += step;
    if (b.position >= end) {
      if (b.looping) {
        b.position %= end;
      } else {
        // Played once: it stops and stands at its start.
        b.position = 0;
        b.playing = false;
        return;
      }
    }
  }
}

void MixStream(AudioStream& s, int32_t* acc, uint32_t frames) {
  const uint32_t align = s.format.blockAlign;
  const uint64_t step = StepFor(s.format.samplesPerSec);
  uint64_t position = s.fraction;
  for (uint32_t i = 0; i < frames; ++i) {
    const size_t available = (s.queue.size() - s.head) / align;
    const size_t index = static_cast<size_t>(position >> 32);
    if (index >= available) break;  // ran dry: silence until more is queued
    const uint8_t* p = s.queue.data() + s.head + index * align;
    const Frame a = ReadFrame(p, s.format);
    const Frame next = index + 1 < available ? ReadFrame(p + align, s.format) : a;
    const uint32_t fraction = static_cast<uint32_t>(position);
    AddScaled(acc + 2 * i, {Lerp(a.left, next.left, fraction), Lerp(a.right, next.right, fraction)},
              s.gains);
    position += step;
  }
  const size_t available = (s.queue.size() - s.head) / align;
  const size_t consumed = std::min<size_t>(static_cast<size_t>(position >> 32), available);
  s.head += consumed * align;
  s.played += consumed * align;
  s.fraction = consumed == available ? 0 : static_cast<uint32_t>(position);
  // Give the consumed bytes back now and then, not on every mix.
  if (s.head == s.queue.size()) {
    s.queue.clear();
    s.head = 0;
  } else if (s.head > (1u << 16) && s.head * 2 > s.queue.size()) {
    s.queue.erase(s.queue.begin(), s.queue.begin() + static_cast<std::ptrdiff_t>(s.head));
    s.head = 0;
  }
}

int32_t GainFromHundredthsDb(int32_t hundredths) {
  if (hundredths <= kVolumeMin) return 0;
  if (hundredths >= 0) return 65536;
  return static_cast<int32_t>(std::lround(65536.0 * std::pow(10.0, hundredths / 2000.0)));
}

}  // namespace

ChannelGains GainsFor(int32_t volume, int32_t pan) {
  const int32_t base = GainFromHundredthsDb(volume);
  ChannelGains g{base, base};
  // A pan lowers the far channel by its amount.
  if (pan > 0) g.left = static_cast<int32_t>((static_cast<int64_t>(base) * GainFromHundredthsDb(-pan)) >> 16);
  if (pan < 0) g.right = static_cast<int32_t>((static_cast<int64_t>(base) * GainFromHundredthsDb(pan)) >> 16);
  return g;
}

void LimitLocked(int32_t* stereo, uint32_t frames) {
  if (mixer.rate == 0) return;
  // The envelope follows the loudest frame at once and holds it a little
  // longer than one wave of the lowest hum, so that the gain stays level
  // through a loud tone instead of rippling with its every crest.
  const uint32_t hold = static_cast<uint32_t>(kLimiterHoldSeconds * mixer.rate);
  const float decay = static_cast<float>(std::exp(-1.0 / (kLimiterReleaseSeconds * mixer.rate)));
  float envelope = mixer.limiterEnvelope;
  uint32_t held = mixer.limiterHeldFrames;
  for (uint32_t i = 0; i < frames; ++i) {
    int32_t* frame = stereo + 2 * i;
    const float peak = static_cast<float>(std::max(std::abs(frame[0]), std::abs(frame[1])));
    if (peak >= envelope) {
      envelope = peak;
      held = hold;
    } else if (held > 0) {
      --held;
    } else {
      envelope = std::max(peak, envelope * decay);
      // Below one step of a sample it is silence: rest at 0 rather than
      // decay into denormal floats, which would stay there.
      if (envelope < 1.0f) envelope = 0.0f;
    }
    if (envelope > static_cast<float>(kLimiterCeiling)) {
      const float gain = static_cast<float>(kLimiterCeiling) / envelope;
      frame[0] = static_cast<int32_t>(std::lround(static_cast<float>(frame[0]) * gain));
      frame[1] = static_cast<int32_t>(std::lround(static_cast<float>(frame[1]) * gain));
    }
  }
  mixer.limiterEnvelope = envelope;
  mixer.limiterHeldFrames = held;
}

void MixLocked(int16_t* out, uint32_t frames) {
  mixer.accumulator.assign(static_cast<size_t>(frames) * 2, 0);
  int32_t* acc = mixer.accumulator.data();
  if (mixer.rate != 0) {
    for (auto& buffer : mixer.buffers) MixBuffer(*buffer, acc, frames);
    for (auto& stream : mixer.streams) MixStream(*stream, acc, frames);
  }
  LimitLocked(acc, frames);
  for (size_t i = 0; i < mixer.accumulator.size(); ++i) {
    out[i] = static_cast<int16_t>(std::clamp(acc[i], -32768, 32767));
  }
}

}  // namespace platform
