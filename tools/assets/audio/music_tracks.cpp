// The music tracks: melody, bass line, chord pad and drums on a loop of whole
// bars, each with the mood of its place in the story. 22050 Hz 16-bit stereo.
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "tools/assets/audio/audio_parts.h"
#include "tools/assets/audio/mastering.h"
#include "tools/assets/audio/synth.h"
#include "tools/assets/audio/wave_bytes.h"

namespace assets {
namespace {

constexpr uint32_t kMusicRate = 22050;

struct TrackPlan {
  const char* file;
  double bpm;
  int rootMidi;  // degree 1 of the melody's octave
  bool minor;
  const char* chords;   // one scale degree per bar
  const char* phrases;  // which phrase plays per 8 bars: "AB", "AABB"
  const char* phraseA;  // melody tokens: degree[+|-]:beats, or r:beats
  const char* phraseB;
  const char* kick;     // 16 steps a bar, 'x' = hit
  const char* snare;
  const char* hat;
  const char* bass;     // 8 steps a bar: R root, 5 fifth, O octave, '.' holds
  Voice lead;
  float leadGain, padGain, drumGain, hatDecay;
  double echoBeats;
};

// Semitones of the scale degrees 1..7.
int DegreeSemitones(int degree, bool minor) {
  static constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
  static constexpr std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};
  const int index = ((degree - 1) % 7 + 7) % 7;
  const int octave = (degree - 1 - index) / 7;
  return (minor ? kMinor : kMajor)[index] + 12 * octave;
}

void AddMelody(LoopCanvas& canvas, const TrackPlan& plan, const char* phrase, double startBeat) {
  const double beat = 60.0 / plan.bpm;
  std::istringstream tokens(phrase);
  std::string token;
  double at = startBeat;
  double written = 0;
  while (tokens >> token) {
    const size_t colon = token.find(':');
    const double beats = std::stod(token.substr(colon + 1));
    if (token[0] != 'r') {
      int degree = token[0] - '0';
      int octave = 0;
      for (size_t i = 1; i < colon; ++i) octave += token[i] == '+' ? 1 : token[i] == '-' ? -1 : 0;
      const int midi = plan.rootMidi + DegreeSemitones(degree, plan.minor) + 12 * octave;
      AddNote(canvas, plan.lead, at * beat, beats * beat * 0.92, midi, plan.leadGain, 0.15f);
    }
    at += beats;
    written += beats;
  }
  // A phrase is eight bars; anything else would break the loop's bars.
  if (std::fabs(written - 32.0) > 1e-9) {
    std::fprintf(stderr, "tarvola-assets: a phrase of %s has %.2f beats, not 32\n", plan.file, written);
    std::exit(1);
  }
}

void AddBar(LoopCanvas& canvas, const TrackPlan& plan, int bar, int chordDegree, Noise& noise) {
  const double beat = 60.0 / plan.bpm;
  const double barStart = bar * 4 * beat;
  const double step16 = beat / 4;
  for (int s = 0; s < 16; ++s) {
    const double at = barStart + s * step16;
    if (plan.kick[s] == 'x') AddKick(canvas, at, 0.9f * plan.drumGain);
    if (plan.snare[s] == 'x') AddSnare(canvas, at, 0.45f * plan.drumGain, noise);
    if (plan.hat[s] == 'x') AddHat(canvas, at, (s % 4 == 0 ? 0.3f : 0.2f) * plan.drumGain, plan.hatDecay, noise);
  }
  // Bass, two octaves below the melody's root.
  const int chordRoot = plan.rootMidi - 24 + DegreeSemitones(chordDegree, plan.minor);
  const double step8 = beat / 2;
  for (int s = 0; s < 8; ++s) {
    const char c = plan.bass[s];
    if (c == '.' || c == '-') continue;
    int hold = 1;
    while (s + hold < 8 && plan.bass[s + hold] == '.') ++hold;
    const int midi = chordRoot + (c == '5' ? 7 : c == 'O' ? 12 : 0);
    AddNote(canvas, Voice::kBass, barStart + s * step8, hold * step8 * 0.9, midi, 0.55f, 0.0f);
  }
  // The chord of the bar: root, third and fifth of the scale.
  for (int k = 0; k < 3; ++k) {
    const int midi = plan.rootMidi - 12 + DegreeSemitones(chordDegree + 2 * k, plan.minor);
    AddNote(canvas, Voice::kPad, barStart, 4 * beat * 0.95, midi, plan.padGain, k == 1 ? -0.4f : 0.4f);
  }
}

std::vector<uint8_t> RenderTrack(const TrackPlan& plan) {
  std::istringstream chordList(plan.chords);
  std::vector<int> chords;
  for (int c; chordList >> c;) chords.push_back(c);
  const int bars = static_cast<int>(chords.size());
  const double seconds = bars * 4 * 60.0 / plan.bpm;
  LoopCanvas canvas(kMusicRate, static_cast<size_t>(std::llround(seconds * kMusicRate)));
  Noise noise;
  for (int bar = 0; bar < bars; ++bar) AddBar(canvas, plan, bar, chords[bar], noise);
  const std::string phrases = plan.phrases;
  for (size_t p = 0; p < phrases.size(); ++p) {
    AddMelody(canvas, plan, phrases[p] == 'A' ? plan.phraseA : plan.phraseB, 32.0 * static_cast<double>(p));
  }
  AddEcho(canvas, plan.echoBeats * 60.0 / plan.bpm, 0.35f, 0.5f);
  return PcmWaveBytes(kMusicRate, 16, 2, ToPcm16(NormalisedStereo(canvas, 0.5f * MixTrim())));
}

// Title: the city's machine looms; A minor, wide and slow-burning.
const TrackPlan kTitle{
    ".\\stn001\\title.bgm", 96, 69, true, "1 6 3 7 1 6 7 7 4 1 6 3 4 6 7 5", "AB",
    "5:1.5 1+:0.5 7:1 5:1 6:2 5:1 3:1 5:1.5 3:0.5 2:1 1:1 2:3 r:1 "
    "5:1.5 1+:0.5 2+:1 3+:1 1+:2 7:1 6:1 7:1.5 6:0.5 5:1 2:1 5:3 r:1",
    "4:1 6:1 1+:1 2+:1 3+:3 2+:1 1+:1.5 7:0.5 6:1 1+:1 5:3 r:1 "
    "4:1 6:1 2+:1.5 1+:0.5 1+:2 6:2 7:2 2+:2 7:1 5:3",
    "x.......x.x.....", "....x.......x...", "x.x.x.x.x.x.x.x.", "R...R.5.",
    Voice::kLead, 0.35f, 0.18f, 0.8f, 0.03f, 0.75};

// Oklas Hotel: warm lobby lounge; F major, unhurried, brushed drums.
const TrackPlan kHotel{
    ".\\stn101\\bgm01.bgm", 88, 65, false, "1 6 2 5 1 6 2 5 4 4 3 6 2 5 1 5", "AB",
    "3:1.5 2:0.5 1:1 3:1 6:2 5:1 r:1 4:1.5 3:0.5 2:1 4:1 3:2 2:1 r:1 "
    "3:1.5 5:0.5 1+:1 7:1 6:2 5:1 3:1 4:1 2:1 5:1 4:1 2:3 r:1",
    "4:1 6:1 1+:1.5 6:0.5 5:3 r:1 3:1 5:1 7:1.5 5:0.5 6:3 r:1 "
    "2+:1.5 1+:0.5 6:1 4:1 5:2 2:2 1:1 3:1 5:1 1+:1 7:2 5:2",
    "x.........x.....", "....x.......x...", "x..x..x.x..x..x.", "R...5...",
    Voice::kBell, 0.3f, 0.14f, 0.45f, 0.06f, 0.5};

// The combat levels: guards, alarms, running; E minor, driving.
const TrackPlan kCombat{
    ".\\stn101\\bgm02.bgm", 144, 64, true,
    "1 1 6 7 1 1 6 7 1 1 6 7 1 1 6 7 4 4 1 1 6 7 5 5 4 4 1 1 6 7 5 5", "AABB",
    "1:0.5 1:0.5 5:0.5 1:0.5 2:0.5 3:0.5 2:0.5 1:0.5 5-:1 7-:0.5 1:0.5 2:1 3:1 "
    "3:0.5 3:0.5 6:0.5 3:0.5 5:0.5 3:0.5 2:0.5 1:0.5 2:1.5 7-:0.5 2:1 4:1 "
    "1:0.5 1:0.5 5:0.5 1+:0.5 7:0.5 5:0.5 3:0.5 5:0.5 1+:1.5 7:0.5 5:1 3:1 "
    "6:0.5 5:0.5 3:0.5 5:0.5 6:1 1+:1 7:2 r:1 7:0.5 1+:0.5",
    "1+:1 7:0.5 6:0.5 4:1 6:1 1+:1.5 2+:0.5 1+:1 6:1 7:1 5:0.5 3:0.5 1:1 5:1 3:3 r:1 "
    "3:0.5 5:0.5 1+:0.5 5:0.5 6:1 5:1 4:0.5 7-:0.5 2:0.5 4:0.5 7:1 6:1 "
    "5:1 2:0.5 5:0.5 4:1 2:1 5-:0.5 7-:0.5 2:0.5 4:0.5 5:2",
    "x...x...x...x.x.", "....x.......x..x", "xxxxxxxxxxxxxxxx", "RRORRROR",
    Voice::kPluck, 0.5f, 0.1f, 0.85f, 0.02f, 0.75};

// The prologue: the story is told over a dark, slow pulse; D minor.
const TrackPlan kPrologue{
    ".\\stn001\\prologue.bgm", 70, 62, true, "1 6 4 5 1 3 7 1 6 7 1 1 4 6 5 5", "AB",
    "5:2 4:1 3:1 3:2 2:1 1:1 1:1 2:1 4:2 5:3 r:1 5:1 1+:1 7:1 5:1 6:2 5:1 3:1 "
    "4:1.5 3:0.5 2:2 1:3 r:1",
    "6:2 1+:1 6:1 7:2 5:2 1+:2 2+:1 1+:1 5:3 r:1 4:1 6:1 1+:1.5 6:0.5 5:2 4:1 3:1 "
    "2:2 5:1 2:1 5:3 r:1",
    "x...............", "............x...", "x...x...x...x...", "R.......",
    Voice::kBell, 0.35f, 0.22f, 0.4f, 0.05f, 1.0};

// The ending: the system has fallen, a column of light; C major, hopeful.
const TrackPlan kEnding{
    ".\\stn101\\ending.bgm", 80, 72, false, "1 5 6 4 1 5 4 5 6 3 4 1 4 5 1 5", "AB",
    "3:1 5:1 1+:1.5 7:0.5 7:2 5:2 6:1 1+:1 3+:1.5 2+:0.5 1+:2 6:2 "
    "5:1.5 3:0.5 5:1 1+:1 2+:2 7:1 5:1 6:1 1+:1 6:1 4:1 5:3 r:1",
    "3+:1.5 2+:0.5 1+:1 6:1 7:2 5:2 6:1 1+:1 4+:1.5 3+:0.5 3+:3 r:1 "
    "4+:1 3+:1 2+:1 1+:1 2+:2 5:2 1+:2 5:1 3:1 2:2 5:1 7:1",
    "x.......x.......", "....x.......x...", "x.x.x.x.x.x.x.x.", "R...5...",
    Voice::kLead, 0.3f, 0.16f, 0.5f, 0.04f, 0.5};

}  // namespace

void GenerateMusic(const AssetContext& context) {
  for (const TrackPlan* plan : {&kTitle, &kHotel, &kCombat, &kPrologue, &kEnding}) {
    WriteContentFile(context, RelativeContentPath(plan->file), RenderTrack(*plan));
  }
}

}  // namespace assets
