// Mastering of the generated sound: the headroom the game's loudest moments
// need and a peak limiter for the effects' sharpest attacks.
//
// The game sums everything at once (the music, up to five copies of a shot,
// an explosion and the alarm), and its mixer clamps the sum to 16 bits, so
// every sound is mastered below full scale: all of them by the same trim, so
// that the balance between the music and the effects stays as composed, and
// the effects' transients (the first milliseconds of a shot's crack or an
// explosion), which are far louder than the sound they belong to, held down
// by a limiter whose loss of loudness is made up again.
#pragma once

#include <cstdint>
#include <vector>

namespace assets {

// The trim every generated sound gets, as a linear gain.
float MixTrim();

// A look-ahead peak limiter: gain that never lets a sample past `ceiling`,
// reached over `lookAheadSeconds` before a peak and let go with the time
// constant `releaseSeconds`, so the limited sound has no hard edges.
std::vector<float> PeakLimited(const std::vector<float>& samples, uint32_t rate, float ceiling,
                               double lookAheadSeconds, double releaseSeconds);

// Root mean square of the samples.
double Rms(const std::vector<float>& samples);

// An effect as the game gets it: its peaks limited to half of full scale,
// made as loud (by RMS) as before the limiting, then trimmed like the music.
std::vector<float> MasteredEffect(const std::vector<float>& samples, uint32_t rate);

}  // namespace assets
