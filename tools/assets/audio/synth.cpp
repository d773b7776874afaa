/*
 * Mixes notes and drum hits into a circular stereo buffer, so a tail that runs past the end sounds
 * at the start and the loop has no seam. Callers add all notes and drums first, then the echo,
 * which reads the finished mix, and last take the scaled, interleaved samples. Voices add onto
 * what is there, so levels may pass 1 until that final scaling.
 */
#include "tools/assets/audio/synth.h"

#include <algorithm>
#include <cmath>

namespace assets {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// Attack, decay to a sustain level, release after the note's length.
float Envelope(double t, double length, double attack, double decay, float sustain, double release) {
  float level;
  if (t < attack) {
    level = static_cast<float>(t / attack);
  } else if (t < attack + decay) {
    // With attack 0.02, decay 0.2 and sustain 0.7, t = 0.12 is halfway down and gives 0.85.
    level = 1.0f - (1.0f - sustain) * static_cast<float>((t - attack) / decay);
  } else {
    level = sustain;
  }
  // The release multiplies the stage reached so far, so a note shorter than its attack fades
  // without a jump; max holds it at zero afterwards.
  if (t > length) level *= static_cast<float>(std::max(0.0, 1.0 - (t - length) / release));
  return level;
}

}  // namespace

float Noise::Next() {
  // Unsigned overflow wraps by design, and equal starting states give equal noise on each run.
  state = state * 1664525u + 1013904223u;
  // Read as signed, the state spans about -1 to 1.
  return static_cast<float>(static_cast<int32_t>(state)) / 2147483648.0f;
}

LoopCanvas::LoopCanvas(uint32_t r, size_t frames) : rate(r), left(frames, 0.0f), right(frames, 0.0f) {}

void LoopCanvas::Add(size_t at, float value, float pan) {
  // Wraps any position into the loop; the canvas needs at least one frame.
  const size_t i = at % left.size();
  // Pan only turns down the far side: 0.4 leaves the right at full and the left at 0.6.
  left[i] += value * (pan > 0 ? 1.0f - pan : 1.0f);
  right[i] += value * (pan < 0 ? 1.0f + pan : 1.0f);
}

// Note 69 is 440 Hz and 12 steps double it, so 81 gives 880.
double MidiHertz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

void AddNote(LoopCanvas& canvas, Voice voice, double start, double length, int midi, float gain,
             float pan) {
  const double f = MidiHertz(midi);
  const double rate = canvas.rate;
  const double release = voice == Voice::kPad ? 0.6 : voice == Voice::kBell ? 1.2 : 0.12;
  // Rendering goes on past the note's length so that the release can be heard.
  const double total = length + release;
  const size_t first = static_cast<size_t>(std::llround(start * rate));
  const size_t count = static_cast<size_t>(total * rate);
  // Low-pass state for bass and pad; it must outlive each sample but start afresh for each note.
  float filtered = 0.0f;
  for (size_t n = 0; n < count; ++n) {
    const double t = n / rate;
    const double phase = kTwoPi * f * t;
    float v = 0.0f;
    switch (voice) {
      case Voice::kLead: {
        const double vibrato = t > 0.2 ? 0.004 * std::sin(kTwoPi * 5.0 * t) : 0.0;
        const double p = phase * (1.0 + vibrato);
        v = static_cast<float>(std::sin(p) + 0.25 * std::sin(2 * p) + 0.1 * std::sin(3 * p));
        v *= Envelope(t, length, 0.02, 0.2, 0.7f, release);
        break;
      }
      case Voice::kBell: {
        // The modulation fades with time, so the bell strikes bright and rings on purer.
        const double index = 1.8 * std::exp(-t * 3.0);
        v = static_cast<float>(std::sin(phase + index * std::sin(3.5 * phase)) * std::exp(-t * 1.6));
        v *= Envelope(t, length, 0.004, 0.0001, 1.0f, release);
        break;
      }
      case Voice::kPluck: {
        double square = 0;
        // Odd harmonics at 1/h are the start of a square wave's series; stopping at 7 keeps the
        // tone softer.
        for (int h = 1; h <= 7; h += 2) square += std::sin(h * phase) / h;
        v = static_cast<float>(square * std::exp(-t * 5.0));
        v *= Envelope(t, length, 0.003, 0.05, 0.8f, release);
        break;
      }
      case Voice::kBass: {
        const double saw = std::fmod(f * t, 1.0) * 2.0 - 1.0;
        const float raw = static_cast<float>(0.7 * std::sin(phase) + 0.3 * saw);
        // Moves a quarter of the way to the raw value each frame, which dulls the saw's edge; the
        // cutoff therefore shifts with the sample rate.
        filtered += 0.25f * (raw - filtered);
        v = filtered * Envelope(t, length, 0.005, 0.15, 0.75f, release);
        break;
      }
      case Voice::kPad: {
        double saws = 0;
        // At 440 Hz the saws run at 438.68, 440 and 441.76 Hz and beat slowly against each other.
        for (double detune : {0.997, 1.0, 1.004}) saws += std::fmod(f * detune * t, 1.0) * 2.0 - 1.0;
        filtered += 0.08f * (static_cast<float>(saws / 3.0) - filtered);
        v = filtered * Envelope(t, length, 0.5, 0.5, 0.8f, release);
        break;
      }
    }
    canvas.Add(first + n, v * gain, pan);
  }
}

void AddKick(LoopCanvas& canvas, double at, float gain) {
  const size_t first = static_cast<size_t>(std::llround(at * canvas.rate));
  double phase = 0;
  for (size_t n = 0; n < canvas.rate * 0.35; ++n) {
    const double t = static_cast<double>(n) / canvas.rate;
    // The pitch drops from 140 Hz towards 45, so phase is summed step by step; multiplying the
    // changing frequency by t would bend the sweep.
    phase += kTwoPi * (45.0 + 95.0 * std::exp(-t / 0.035)) / canvas.rate;
    canvas.Add(first + n, gain * static_cast<float>(std::sin(phase) * std::exp(-t / 0.16)), 0.0f);
  }
}

void AddSnare(LoopCanvas& canvas, double at, float gain, Noise& noise) {
  const size_t first = static_cast<size_t>(std::llround(at * canvas.rate));
  float previous = 0.0f;
  for (size_t n = 0; n < canvas.rate * 0.25; ++n) {
    const double t = static_cast<double>(n) / canvas.rate;
    const float white = noise.Next();
    const float bright = white - 0.6f * previous;  // tilt the noise upwards
    previous = white;
    // The 185 Hz body dies sooner than the noise, leaving a hiss as the tail.
    const float body = static_cast<float>(std::sin(kTwoPi * 185.0 * t) * std::exp(-t / 0.04));
    const float v = 0.7f * bright * static_cast<float>(std::exp(-t / 0.07)) + 0.5f * body;
    canvas.Add(first + n, gain * v, 0.1f);
  }
}

void AddHat(LoopCanvas& canvas, double at, float gain, float decay, Noise& noise) {
  const size_t first = static_cast<size_t>(std::llround(at * canvas.rate));
  float previous = 0.0f;
  // Five decay times leave under 1% of the level, so the cut is hardly heard: a decay of 0.03 runs
  // 0.15 seconds.
  for (size_t n = 0; n < canvas.rate * decay * 5; ++n) {
    const double t = static_cast<double>(n) / canvas.rate;
    const float white = noise.Next();
    const float high = white - previous;
    previous = white;
    canvas.Add(first + n, gain * 0.5f * high * static_cast<float>(std::exp(-t / decay)), -0.3f);
  }
}

void AddEcho(LoopCanvas& canvas, double delaySeconds, float feedback, float mix) {
  const size_t frames = canvas.Frames();
  const size_t delay = static_cast<size_t>(delaySeconds * canvas.rate);
  // Leaves the mix dry for such delays, and keeps the index sum below from going under zero.
  if (delay == 0 || delay >= frames) return;
  // Two passes round the loop: the second starts with the tail of the first,
  // as the loop will when it repeats.
  std::vector<float> echoL(frames, 0.0f), echoR(frames, 0.0f);
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i < frames; ++i) {
      // With 100 frames and a delay of 30, frame 10 reads frame 80, from the previous time round.
      const size_t from = (i + frames - delay) % frames;
      // Ping-pong: each side repeats the other one.
      echoL[i] = feedback * (canvas.right[from] + echoR[from]);
      // A sound on the left returns on the right at feedback, then on the left at its square:
      // 0.35, then 0.1225.
      echoR[i] = feedback * (canvas.left[from] + echoL[from]);
    }
  }
  // Added only now, so both passes read the dry mix.
  for (size_t i = 0; i < frames; ++i) {
    canvas.left[i] += mix * echoL[i];
    canvas.right[i] += mix * echoR[i];
  }
}

std::vector<float> NormalisedStereo(const LoopCanvas& canvas, float peak) {
  // The tiny floor keeps a silent canvas from dividing by zero.
  float loudest = 1e-6f;
  for (size_t i = 0; i < canvas.Frames(); ++i) {
    loudest = std::max({loudest, std::fabs(canvas.left[i]), std::fabs(canvas.right[i])});
  }
  // One scale for both sides keeps the stereo balance; a loudest sample of 2 with peak 0.5 gives
  // 0.25, and quiet mixes are raised.
  const float scale = peak / loudest;
  std::vector<float> out(canvas.Frames() * 2);
  for (size_t i = 0; i < canvas.Frames(); ++i) {
    out[2 * i] = canvas.left[i] * scale;
    out[2 * i + 1] = canvas.right[i] * scale;
  }
  return out;
}

}  // namespace assets
