#include "tools/assets/audio/mastering.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace assets {
namespace {

// 3 dB under the level the sounds were composed at: with the effects' peaks
// limited, enough for the loudest moments of a fight at the default effects
// volume, and little enough that the title music stays about as loud.
constexpr double kMixTrimDb = -3.0;

// Running minimum of `values` over the window [n - width, n].
std::vector<float> TrailingMinimum(const std::vector<float>& values, size_t width) {
  std::vector<float> out(values.size());
  std::deque<size_t> window;  // indices of increasing values
  for (size_t n = 0; n < values.size(); ++n) {
    while (!window.empty() && values[window.back()] >= values[n]) window.pop_back();
    window.push_back(n);
    if (window.front() + width < n) window.pop_front();
    out[n] = values[window.front()];
  }
  return out;
}

}  // namespace

float MixTrim() { return static_cast<float>(std::pow(10.0, kMixTrimDb / 20)); }

std::vector<float> PeakLimited(const std::vector<float>& samples, uint32_t rate, float ceiling,
                               double lookAheadSeconds, double releaseSeconds) {
  const size_t width = std::max<size_t>(1, static_cast<size_t>(lookAheadSeconds * rate));
  // The gain each sample needs, with `width` samples of 1 after the end so
  // that the last samples are looked ahead of like any other.
  std::vector<float> needed(samples.size() + width, 1.0f);
  for (size_t n = 0; n < samples.size(); ++n) {
    const float magnitude = std::fabs(samples[n]);
    if (magnitude > ceiling) needed[n] = ceiling / magnitude;
  }
  // Held over the look-ahead, let go slowly, then averaged over the
  // look-ahead: every window the average spans holds the sample's own
  // need, so the average never exceeds it.
  std::vector<float> held = TrailingMinimum(needed, width);
  const float release = static_cast<float>(1.0 - std::exp(-1.0 / (releaseSeconds * rate)));
  for (size_t n = 1; n < held.size(); ++n) {
    held[n] = std::min(held[n], held[n - 1] + (1.0f - held[n - 1]) * release);
  }
  std::vector<float> out(samples.size());
  double sum = 0;
  for (size_t n = 0; n < held.size(); ++n) {
    sum += held[n];
    if (n > width) sum -= held[n - width - 1];
    if (n >= width) out[n - width] = samples[n - width] * static_cast<float>(sum / (width + 1));
  }
  return out;
}

double Rms(const std::vector<float>& samples) {
  double sum = 0;
  for (const float s : samples) sum += static_cast<double>(s) * s;
  return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

std::vector<float> MasteredEffect(const std::vector<float>& samples, uint32_t rate) {
  // Half of full scale: a shot's crack and an explosion's first blow are
  // some 17 dB above their sound's RMS and are held down by up to 6 dB; the
  // sustained sounds (the alarm, the elevator's hum) never reach it.
  constexpr float ceiling = 0.5f;
  std::vector<float> out = PeakLimited(samples, rate, ceiling, 0.002, 0.04);
  const double before = Rms(samples), after = Rms(out);
  const float makeUp = after > 0 ? static_cast<float>(before / after) : 1.0f;
  for (float& s : out) s *= makeUp * MixTrim();
  return out;
}

}  // namespace assets
