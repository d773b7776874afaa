/*
 * Builds a mono track by adding voices into a float buffer of fixed length, then converts it to
 * 16-bit. NewSoundTrack sets the length, and the voices mix into it in any order, each through
 * Span, which cuts it to the track. AddEcho works on what is already there, so it comes after the
 * voices it should repeat. Levels may pass 1 on the way, because ToPcm16 scales by the loudest
 * sample at the end.
 */
#include "tools/assets/clips/clip_sound.h"

#include <algorithm>
#include <cmath>

#include "tools/assets/art/canvas.h"

namespace assets {

namespace {

constexpr double kTau = 6.283185307179586;

// The sample range [first, last) of a span, inside the track.
void Span(const SoundTrack& t, double start, double duration, size_t& first, size_t& last) {
  const double n = static_cast<double>(t.samples.size());
  first = static_cast<size_t>(std::clamp(start * t.rate, 0.0, n));
  last = static_cast<size_t>(std::clamp((start + duration) * t.rate, 0.0, n));
}

// Taking the smaller ramp lets attack and release overlap in a short sound. With duration 11,
// attack 3 and release 2.5, the gain is 0.5 at 1.5 s and 0.4 at 10 s.
double Envelope(double at, double duration, double attack, double release) {
  double gain = 1.0;
  if (attack > 0 && at < attack) gain = at / attack;
  if (release > 0 && at > duration - release) gain = std::min(gain, (duration - at) / release);
  return std::max(gain, 0.0);
}

}  // namespace

SoundTrack NewSoundTrack(int rate, double seconds) {
  SoundTrack track;
  track.rate = rate;
  track.samples.assign(static_cast<size_t>(seconds * rate), 0.0f);
  return track;
}

void AddTone(SoundTrack& t, double start, double duration, double hertz, double amplitude,
             double attack, double release, double brightness) {
  size_t first, last;
  Span(t, start, duration, first, last);
  for (size_t i = first; i < last; ++i) {
    const double at = static_cast<double>(i - first) / t.rate;
    double v = 0, partial = 1;
    // The harmonics add up, so the peak can exceed `amplitude`: with brightness 0.5 their levels
    // sum to 1.875.
    for (int h = 1; h <= 4; ++h, partial *= brightness)
      v += partial * std::sin(kTau * hertz * h * at);
    t.samples[i] += static_cast<float>(amplitude * v * Envelope(at, duration, attack, release));
  }
}

void AddBell(SoundTrack& t, double start, double hertz, double amplitude, double decay) {
  static constexpr double kRatios[] = {1.0, 2.76, 5.40, 8.93};
  static constexpr double kLevels[] = {1.0, 0.5, 0.25, 0.12};
  size_t first, last;
  // After five decay times the lowest partial is down to e^-5, about 0.7 %, so stopping there is
  // barely audible.
  Span(t, start, decay * 5, first, last);
  for (size_t i = first; i < last; ++i) {
    const double at = static_cast<double>(i - first) / t.rate;
    double v = 0;
    for (int p = 0; p < 4; ++p) {
      // Higher partials fade faster, the fourth at four times the rate of the first, so the bell
      // grows duller as it rings.
      v += kLevels[p] * std::sin(kTau * hertz * kRatios[p] * at) * std::exp(-at * (1 + p) / decay);
    }
    // A 2.5 ms ramp softens the onset.
    const double strike = std::min(1.0, at * 400);
    t.samples[i] += static_cast<float>(amplitude * v * strike);
  }
}

void AddNoise(SoundTrack& t, double start, double duration, double amplitude, double smoothing,
              double attack, double release, uint32_t seed) {
  size_t first, last;
  Span(t, start, duration, first, last);
  double state = 0;
  for (size_t i = first; i < last; ++i) {
    // The noise depends only on the sample's position in the track and the seed, so overlapping
    // layers need different seeds to differ.
    const double white =
        (Hash32(static_cast<uint32_t>(i) * 2654435761u ^ seed) / 4294967295.0) * 2 - 1;
    state = state * smoothing + white * (1 - smoothing);
    const double at = static_cast<double>(i - first) / t.rate;
    // Darker noise is quieter; make up for the filter's loss.
    const double makeUp = 1.0 / std::sqrt(1 - smoothing);
    t.samples[i] +=
        static_cast<float>(amplitude * state * makeUp * Envelope(at, duration, attack, release));
  }
}

void AddSweep(SoundTrack& t, double start, double duration, double fromHertz, double toHertz,
              double amplitude, double brightness) {
  size_t first, last;
  Span(t, start, duration, first, last);
  double phase = 0;
  for (size_t i = first; i < last; ++i) {
    const double at = static_cast<double>(i - first) / t.rate;
    // The glide is geometric, even in musical intervals: from 200 to 800 Hz it passes 400 halfway.
    // Both pitches must be above zero.
    const double hertz = fromHertz * std::pow(toHertz / fromHertz, at / duration);
    // The phase is accumulated because the pitch changes; multiplying the current pitch by the
    // elapsed time would bend the glide.
    phase += kTau * hertz / t.rate;
    const double v = std::sin(phase) + brightness * std::sin(2 * phase) +
                     brightness * brightness * std::sin(3 * phase);
    t.samples[i] +=
        static_cast<float>(amplitude * v * Envelope(at, duration, duration * 0.2, duration * 0.3));
  }
}

void AddThump(SoundTrack& t, double start, double hertz, double amplitude) {
  size_t first, last;
  Span(t, start, 0.5, first, last);
  double phase = 0;
  for (size_t i = first; i < last; ++i) {
    const double at = static_cast<double>(i - first) / t.rate;
    // The pitch starts at 2.5 times `hertz` and settles quickly towards it.
    phase += kTau * hertz * (1 + 1.5 * std::exp(-at * 30)) / t.rate;
    t.samples[i] += static_cast<float>(amplitude * std::sin(phase) * std::exp(-at * 9) *
                                       std::min(1.0, at * 800));
  }
}

void AddBlip(SoundTrack& t, double start, double hertz, double amplitude) {
  AddTone(t, start, 0.05, hertz, amplitude, 0.002, 0.03, 0.5);
}

void AddEcho(SoundTrack& t, double delaySeconds, double feedback) {
  const size_t delay = static_cast<size_t>(delaySeconds * t.rate);
  for (size_t i = delay; i < t.samples.size(); ++i) {
    // Going forward in place, each sample reads one that already carries its own echo, which
    // produces the repeats: feedback 0.35 gives 0.35, then about 0.12.
    t.samples[i] += static_cast<float>(feedback) * t.samples[i - delay];
  }
}

std::vector<int16_t> ToPcm16(const SoundTrack& t, double peak) {
  // The small floor keeps a silent track from dividing by zero.
  float loudest = 1e-6f;
  for (float s : t.samples) loudest = std::max(loudest, std::fabs(s));
  std::vector<int16_t> out(t.samples.size());
  for (size_t i = 0; i < out.size(); ++i) {
    // Dividing by tanh(1.2) puts the loudest sample exactly at `peak`, while quieter ones are
    // lifted: half the loudest comes out at about 0.64 of the peak. `peak` must not exceed 1, or
    // the result leaves the 16-bit range.
    const double v = std::tanh(1.2 * t.samples[i] / loudest) / std::tanh(1.2) * peak;
    out[i] = static_cast<int16_t>(std::lround(v * 32767));
  }
  return out;
}

}  // namespace assets
