/*
 * Reads a 16-bit PCM WAVE file and sums up its levels. MeasureMix runs ReadPcm16, which checks the
 * header, finds the format and data chunks and turns the bytes into samples, then hands them to
 * Measure. Measure sorts the interleaved samples into one LevelSpan a second and merges those into
 * the total. Spans hold raw counts and sums; decibels are worked out when asked for.
 */
#include "tools/mixlevels/mix_levels.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace mixlevels {
namespace {

constexpr double kFullScale = 32768.0;

uint32_t Le32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}
uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

struct Chunk {
  char id[4];
  uint64_t offset = 0;  // of its body
  uint32_t size = 0;
};

bool ReadAt(std::ifstream& in, uint64_t offset, unsigned char* out, size_t bytes) {
  // A short read leaves the stream in a failed state, in which seekg would not move it.
  in.clear();
  in.seekg(static_cast<std::streamoff>(offset));
  in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(bytes));
  return static_cast<size_t>(in.gcount()) == bytes;
}

// Finds the first chunk named `id` among the form's chunks.
bool FindChunk(std::ifstream& in, uint64_t fileBytes, const char* id, Chunk& found) {
  uint64_t at = 12;
  while (at + 8 <= fileBytes) {
    unsigned char head[8];
    if (!ReadAt(in, at, head, 8)) return false;
    const uint32_t size = Le32(head + 4);
    if (std::equal(head, head + 4, id)) {
      std::copy(head, head + 4, found.id);
      found.offset = at + 8;
      found.size = size;
      return true;
    }
    // Chunk bodies are padded to even length: a size of 5 moves on by 8 + 5 + 1 = 14. The 64-bit
    // sum keeps a size near 4 GiB from wrapping.
    at += 8 + static_cast<uint64_t>(size) + (size & 1);
  }
  return false;
}

}  // namespace

// Half scale, 16384, gives 20 * log10(0.5), about -6.02.
double Dbfs(double level) { return level > 0 ? 20.0 * std::log10(level / kFullScale) : -999.0; }

double LevelSpan::PeakDbfs() const { return Dbfs(peak); }

double LevelSpan::RmsDbfs() const {
  return samples ? Dbfs(std::sqrt(sumSquares / static_cast<double>(samples))) : -999.0;
}

void LevelSpan::Add(int16_t sample) {
  ++samples;
  if (sample == -32768 || sample == 32767) ++clipped;
  // Widened first, since the magnitude of -32768 does not fit in a signed 16-bit value.
  peak = std::max(peak, std::abs(static_cast<int32_t>(sample)));
  sumSquares += static_cast<double>(sample) * sample;
}

// Adding squares and counts keeps the RMS right for spans of unequal length, which averaging their
// RMS values would not.
void LevelSpan::Add(const LevelSpan& other) {
  samples += other.samples;
  clipped += other.clipped;
  peak = std::max(peak, other.peak);
  sumSquares += other.sumSquares;
}

bool ReadPcm16(const std::string& path, uint32_t& rate, uint16_t& channels,
               std::vector<int16_t>& samples, std::string& error) {
  samples.clear();
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  in.seekg(0, std::ios::end);
  const uint64_t fileBytes = static_cast<uint64_t>(in.tellg());
  unsigned char riff[12];
  if (fileBytes < 12 || !ReadAt(in, 0, riff, 12) || !std::equal(riff, riff + 4, "RIFF") ||
      !std::equal(riff + 8, riff + 12, "WAVE")) {
    error = path + " is not a RIFF WAVE file";
    return false;
  }
  Chunk fmt, data;
  unsigned char format[16];
  // Each search starts again at the first chunk, so format and data may come in either order.
  // Format bytes past the first 16 are ignored.
  if (!FindChunk(in, fileBytes, "fmt ", fmt) || fmt.size < 16 || fmt.offset + 16 > fileBytes ||
      !ReadAt(in, fmt.offset, format, 16)) {
    error = path + " has no whole format chunk";
    return false;
  }
  const uint16_t tag = Le16(format), bits = Le16(format + 14);
  channels = Le16(format + 2);
  rate = Le32(format + 4);
  if (tag != 1 || bits != 16 || channels < 1 || channels > 8 || rate < 1 || rate > 384000) {
    error = path + " is not 16-bit PCM (1 to 8 channels, 1 to 384000 Hz)";
    return false;
  }
  if (!FindChunk(in, fileBytes, "data", data)) {
    error = path + " has no data chunk";
    return false;
  }
  // Checked before the buffer is made, so a false size can't ask for more memory than the file has
  // bytes.
  if (data.offset + data.size > fileBytes) {
    error = path + " is shorter than its data chunk claims";
    return false;
  }
  // An odd last byte is half a sample and is dropped: 7 bytes give 3 samples.
  std::vector<unsigned char> bytes(data.size & ~1u);
  if (!ReadAt(in, data.offset, bytes.data(), bytes.size())) {
    error = path + " could not be read to its end";
    return false;
  }
  samples.resize(bytes.size() / 2);
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<int16_t>(Le16(&bytes[2 * i]));
  }
  return true;
}

MixLevels Measure(uint32_t rate, uint16_t channels, const std::vector<int16_t>& samples) {
  MixLevels levels;
  levels.rate = rate;
  levels.channels = channels;
  const uint64_t perSecond = static_cast<uint64_t>(rate) * channels;
  if (perSecond == 0) return levels;
  // Rounds up so a partial second gets its span: 40000 samples at 8000 Hz stereo, 16000 a second,
  // make 3 spans, the last with 8000.
  levels.seconds.resize(static_cast<size_t>((samples.size() + perSecond - 1) / perSecond));
  for (size_t i = 0; i < samples.size(); ++i) {
    levels.seconds[static_cast<size_t>(i / perSecond)].Add(samples[i]);
  }
  for (const LevelSpan& second : levels.seconds) levels.whole.Add(second);
  return levels;
}

bool MeasureMix(const std::string& path, MixLevels& levels, std::string& error) {
  uint32_t rate = 0;
  uint16_t channels = 0;
  std::vector<int16_t> samples;
  // levels keeps its old value when reading fails.
  if (!ReadPcm16(path, rate, channels, samples, error)) return false;
  levels = Measure(rate, channels, samples);
  return true;
}

}  // namespace mixlevels
