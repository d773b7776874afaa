// mixlevels: how loud a recorded mix is and where it clips.
//   mixlevels [--seconds] FILE.wav
// Prints the whole file's samples, clipped samples (at the 16-bit clamp's
// ends), peak and RMS in dBFS, the seconds with clipping and the loudest
// second; with --seconds also one line per second. Exit code 1 when the
// file cannot be measured, 0 otherwise.
#include <cstdio>
#include <cstring>

#include "tools/mixlevels/mix_levels.h"

int main(int argc, char** argv) {
  bool perSecond = false;
  const char* path = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--seconds") == 0) {
      perSecond = true;
    } else if (!path && argv[i][0] != '-') {
      path = argv[i];
    } else {
      path = nullptr;
      break;
    }
  }
  if (!path) {
    std::fprintf(stderr, "usage: mixlevels [--seconds] FILE.wav\n");
    return 2;
  }
  mixlevels::MixLevels levels;
  std::string error;
  if (!mixlevels::MeasureMix(path, levels, error)) {
    std::fprintf(stderr, "mixlevels: %s\n", error.c_str());
    return 1;
  }
  size_t clippedSeconds = 0, loudest = 0, worst = 0;
  for (size_t s = 0; s < levels.seconds.size(); ++s) {
    const mixlevels::LevelSpan& second = levels.seconds[s];
    if (second.clipped) ++clippedSeconds;
    if (second.sumSquares > levels.seconds[loudest].sumSquares) loudest = s;
    if (second.clipped > levels.seconds[worst].clipped) worst = s;
    if (perSecond) {
      std::printf("second %zu: clipped %llu, peak %.2f dBFS, RMS %.2f dBFS\n", s,
                  static_cast<unsigned long long>(second.clipped), second.PeakDbfs(),
                  second.RmsDbfs());
    }
  }
  const mixlevels::LevelSpan& whole = levels.whole;
  const double seconds =
      static_cast<double>(whole.samples) / (static_cast<double>(levels.rate) * levels.channels);
  std::printf("length %.1f s, %u Hz, %u channels, %llu samples\n", seconds, levels.rate,
              levels.channels, static_cast<unsigned long long>(whole.samples));
  std::printf("clipped %llu (%.4f%%) in %zu seconds",
              static_cast<unsigned long long>(whole.clipped),
              whole.samples
                  ? 100.0 * static_cast<double>(whole.clipped) / static_cast<double>(whole.samples)
                  : 0.0,
              clippedSeconds);
  if (whole.clipped) {
    std::printf("; most in second %zu (%llu)", worst,
                static_cast<unsigned long long>(levels.seconds[worst].clipped));
  }
  std::printf("\npeak %.2f dBFS, RMS %.2f dBFS\n", whole.PeakDbfs(), whole.RmsDbfs());
  if (!levels.seconds.empty()) {
    std::printf("loudest second %zu: RMS %.2f dBFS\n", loudest, levels.seconds[loudest].RmsDbfs());
  }
  return 0;
}
