// Levels of a recorded mix (a 16-bit PCM RIFF WAVE file such as --audio-out
// writes): samples at the clamp's ends, peak and RMS, over the whole file and
// second by second, so that distortion in a run can be seen and located.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mixlevels {

struct LevelSpan {
  uint64_t samples = 0;  // every channel's sample counts
  uint64_t clipped = 0;  // samples at -32768 or 32767
  int32_t peak = 0;      // largest magnitude, 0..32768
  double sumSquares = 0;

  double PeakDbfs() const;
  double RmsDbfs() const;
  void Add(int16_t sample);
  void Add(const LevelSpan& other);
};

struct MixLevels {
  uint32_t rate = 0;
  uint16_t channels = 0;
  std::vector<LevelSpan> seconds;  // the last one may be partial
  LevelSpan whole;
};

// Reads a 16-bit PCM WAVE file's samples, channels interleaved. False with
// a message in `error` for a file that is not one or that is shorter than
// its chunks claim.
bool ReadPcm16(const std::string& path, uint32_t& rate, uint16_t& channels,
               std::vector<int16_t>& samples, std::string& error);

// Measures samples as ReadPcm16 gives them.
MixLevels Measure(uint32_t rate, uint16_t channels, const std::vector<int16_t>& samples);

// Reads and measures the file. False with a message in `error` for a file
// that is not a 16-bit PCM WAVE or that is shorter than its chunks claim.
bool MeasureMix(const std::string& path, MixLevels& levels, std::string& error);

// Decibels of a linear level against full scale (32768); -inf as -999.
double Dbfs(double level);

}  // namespace mixlevels
