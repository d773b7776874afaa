// The sound effects, as the game plays them: 11025 Hz, 8-bit, mono PCM.
#include <cmath>
#include <functional>

#include "tools/assets/audio/audio_parts.h"
#include "tools/assets/audio/mastering.h"
#include "tools/assets/audio/synth.h"
#include "tools/assets/audio/wave_bytes.h"

namespace assets {
namespace {

constexpr uint32_t kEffectRate = 11025;
constexpr double kTwoPi = 6.283185307179586;

// Renders `seconds` of f(t) with a short fade at both ends against clicks.
std::vector<float> Render(double seconds, const std::function<float(double)>& f) {
  const size_t count = static_cast<size_t>(seconds * kEffectRate);
  std::vector<float> out(count);
  for (size_t n = 0; n < count; ++n) {
    const double t = static_cast<double>(n) / kEffectRate;
    const double edge = std::min({1.0, t / 0.003, (seconds - t) / 0.01});
    out[n] = static_cast<float>(f(t) * edge);
  }
  return out;
}

double Square(double phase) { return std::sin(phase) >= 0 ? 1.0 : -1.0; }

// Menu cursor moved: a short soft tick.
std::vector<float> Selected() {
  return Render(0.06, [](double t) { return 0.6 * std::sin(kTwoPi * 1320 * t) * std::exp(-t / 0.015); });
}

// A menu choice taken: two rising tones.
std::vector<float> CursorMove() {
  return Render(0.22, [](double t) {
    const double f = t < 0.08 ? 880.0 : 1320.0;
    const double local = t < 0.08 ? t : t - 0.08;
    return 0.55 * (std::sin(kTwoPi * f * t) + 0.3 * std::sin(kTwoPi * 2 * f * t)) * std::exp(-local / 0.06);
  });
}

// The alarm of the lower levels: a siren sweeping up and down twice.
std::vector<float> Warning() {
  double phase = 0;
  return Render(1.6, [phase](double t) mutable {
    const double sweep = 0.5 - 0.5 * std::cos(kTwoPi * t / 0.8);
    phase += kTwoPi * (620.0 + 380.0 * sweep) / kEffectRate;
    return 0.45 * (0.7 * Square(phase) + 0.3 * std::sin(phase));
  });
}

// The taxi at the hotel: a double horn over a low idling engine.
std::vector<float> Taxi() {
  return Render(0.9, [](double t) {
    const bool horn = t < 0.28 || (t > 0.4 && t < 0.72);
    const double hornLevel = horn ? 0.35 * (Square(kTwoPi * 392 * t) + Square(kTwoPi * 494 * t)) : 0.0;
    const double engine = 0.25 * std::sin(kTwoPi * 38 * t) * (0.6 + 0.4 * std::sin(kTwoPi * 9 * t));
    return hornLevel * 0.6 + engine;
  });
}

// The elevator: a rising hum of the motor with a slow wobble and a chime.
std::vector<float> Elevator() {
  return Render(2.2, [](double t) {
    const double wobble = 1.0 + 0.05 * std::sin(kTwoPi * 0.7 * t);
    const double hum = std::sin(kTwoPi * 60 * wobble * t) + 0.5 * std::sin(kTwoPi * 120 * wobble * t) +
                       0.2 * std::sin(kTwoPi * 180 * t);
    const double swell = std::min(1.0, t / 0.4) * std::min(1.0, (2.2 - t) / 0.5);
    const double chime = t > 1.7 ? 0.4 * std::sin(kTwoPi * 1046.5 * t) * std::exp(-(t - 1.7) / 0.2) : 0.0;
    return 0.3 * hum * swell + chime;
  });
}

// A pistol shot: a crack of noise over a short low thump.
std::vector<float> Shot() {
  Noise noise;
  noise.state = 0x51a7u;
  return Render(0.3, [noise](double t) mutable {
    const double crack = noise.Next() * std::exp(-t / 0.03);
    const double thump = std::sin(kTwoPi * (90 + 200 * std::exp(-t / 0.01)) * t) * std::exp(-t / 0.06);
    return 0.8 * crack + 0.5 * thump;
  });
}

// An explosion: a low roar of filtered noise that dies away.
std::vector<float> Bomb() {
  Noise noise;
  noise.state = 0xb0b0u;
  double low = 0;
  return Render(1.4, [noise, low](double t) mutable {
    low += 0.08 * (noise.Next() - low);
    const double boom = std::sin(kTwoPi * (40 + 60 * std::exp(-t / 0.05)) * t) * std::exp(-t / 0.25);
    return 0.9 * (3.0 * low * std::exp(-t / 0.45) + 0.6 * boom);
  });
}

// The start-up sound, looped for the whole run under everything else: the
// distant drone of the city's air traffic, quiet, with a seamless loop
// (drawn on a loop canvas, so the end runs into the start).
std::vector<float> Flight() {
  constexpr double kSeconds = 6.0;
  LoopCanvas canvas(kEffectRate, static_cast<size_t>(kSeconds * kEffectRate));
  Noise noise;
  noise.state = 0xf1194u;
  float wind = 0;
  for (int pass = 0; pass < 2; ++pass) {  // the filter's state wraps too
    for (size_t n = 0; n < canvas.Frames(); ++n) {
      wind += 0.02f * (noise.Next() - wind);
      if (pass == 1) canvas.left[n] = wind * 4.0f;
    }
  }
  for (size_t n = 0; n < canvas.Frames(); ++n) {
    const double t = static_cast<double>(n) / kEffectRate;
    // Whole cycles per loop keep the drone seamless: 55 Hz and a slow swell.
    const double drone = 0.5 * std::sin(kTwoPi * 55 * t) + 0.25 * std::sin(kTwoPi * 82.5 * t);
    const double swell = 0.75 + 0.25 * std::sin(kTwoPi * t / kSeconds);
    canvas.left[n] = static_cast<float>((canvas.left[n] + drone) * swell * 0.12);
  }
  return canvas.left;
}

// Each effect mastered as mastering.h says.
void WriteEffect(const AssetContext& context, const char* gameName, const std::vector<float>& samples) {
  WriteContentFile(context, RelativeContentPath(gameName),
                   PcmWaveBytes(kEffectRate, 8, 1, ToPcm8(MasteredEffect(samples, kEffectRate))));
}

}  // namespace

void GenerateEffects(const AssetContext& context) {
  WriteEffect(context, ".\\common\\cursormv.snd", CursorMove());
  WriteEffect(context, ".\\common\\selected.snd", Selected());
  WriteEffect(context, ".\\common\\warning.snd", Warning());
  WriteEffect(context, ".\\stn101\\taxi.sfx", Taxi());
  WriteEffect(context, ".\\stn101\\ele.sfx", Elevator());
  WriteEffect(context, ".\\common\\shot.sfx", Shot());
  WriteEffect(context, ".\\common\\bomb.sfx", Bomb());
  WriteEffect(context, "FLIGHT.WAV", Flight());
}

}  // namespace assets
