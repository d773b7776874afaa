// A small synthesiser for the generated sound: a few voices and drums drawn
// onto a canvas whose end wraps to its start, so that anything ringing past
// the end of a loop sounds at its beginning and the loop has no seam.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace assets {

// Deterministic noise (the same bytes on every build).
struct Noise {
  uint32_t state = 0x12345678u;
  float Next();  // -1..1
};

struct LoopCanvas {
  uint32_t rate = 22050;
  std::vector<float> left, right;
  LoopCanvas(uint32_t rate, size_t frames);
  size_t Frames() const { return left.size(); }
  // Adds at frame `at` (taken modulo the length) with a pan of -1..1.
  void Add(size_t at, float value, float pan);
};

enum class Voice {
  kLead,   // soft sine lead with vibrato
  kBell,   // FM bell
  kPluck,  // bright decaying square-ish pluck
  kBass,   // round filtered bass
  kPad,    // slow detuned chord pad
};

double MidiHertz(int midi);
void AddNote(LoopCanvas& canvas, Voice voice, double startSeconds, double seconds, int midi,
             float gain, float pan);
void AddKick(LoopCanvas& canvas, double at, float gain);
void AddSnare(LoopCanvas& canvas, double at, float gain, Noise& noise);
void AddHat(LoopCanvas& canvas, double at, float gain, float decaySeconds, Noise& noise);
// A ping-pong echo that wraps around the loop like everything else.
void AddEcho(LoopCanvas& canvas, double delaySeconds, float feedback, float mix);
// Interleaved stereo, scaled so that the loudest sample is `peak`.
std::vector<float> NormalisedStereo(const LoopCanvas& canvas, float peak);

}  // namespace assets
