// Synthesis of the clips' sound tracks: tones, bells, filtered noise and
// sweeps laid into one mono track, then turned into 16-bit samples. All
// arithmetic is deterministic (no random numbers, no time).
#pragma once

#include <cstdint>
#include <vector>

namespace assets {

struct SoundTrack {
  int rate = 22050;
  std::vector<float> samples;
};

SoundTrack NewSoundTrack(int rate, double seconds);

// A tone with a few harmonics (each `brightness` times the one below),
// shaped by a linear attack and release. Times in seconds.
void AddTone(SoundTrack& track, double start, double duration, double hertz, double amplitude,
             double attack, double release, double brightness = 0.3);
// A struck bell: inharmonic partials that die away over `decay` seconds.
void AddBell(SoundTrack& track, double start, double hertz, double amplitude, double decay);
// Noise through a one-pole low-pass (0 < smoothing < 1: higher is darker).
void AddNoise(SoundTrack& track, double start, double duration, double amplitude, double smoothing,
              double attack, double release, uint32_t seed);
// A gliding tone from one pitch to another.
void AddSweep(SoundTrack& track, double start, double duration, double fromHertz, double toHertz,
              double amplitude, double brightness = 0.5);
// A low, quickly falling thump (a drum or a heavy relay).
void AddThump(SoundTrack& track, double start, double hertz, double amplitude);
// A short blip (a key or a readout).
void AddBlip(SoundTrack& track, double start, double hertz, double amplitude);
// A feedback echo over the whole track.
void AddEcho(SoundTrack& track, double delaySeconds, double feedback);

// Normalised to the peak, gently limited, as 16-bit samples.
std::vector<int16_t> ToPcm16(const SoundTrack& track, double peak = 0.8);

}  // namespace assets
