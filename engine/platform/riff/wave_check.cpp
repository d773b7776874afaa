/*
 * Walks a wave file's chunks in order, from the "WAVE" form to the format record and then the data
 * chunk, and stops at the first thing that rules the file out. Problems are returned as phrases
 * that read on after a file name, such as "has no data chunk", and an empty string means the file
 * will do. The sound data itself is not read.
 */
#include "engine/platform/riff/wave_check.h"

#include "engine/platform/riff/pcm_record.h"
#include "engine/platform/riff/riff_file.h"

namespace platform {
namespace {

// Effects are played as 11025 Hz 8-bit mono bytes whatever their header
// says, so no other layout sounds as it was made.
bool EffectLayout(const PcmFormat& f) {
  return f.formatTag == 1 && f.samplesPerSec == 11025 && f.bitsPerSample == 8 && f.channels == 1;
}

// The byte rate has to agree with the other fields: 16-bit stereo at 44100 Hz has blocks of 4
// bytes, so it must say 176400.
bool LayoutFits(const PcmFormat& f, WaveUse use) {
  if (!PlayablePcmFormat(f) || f.avgBytesPerSec != f.samplesPerSec * f.blockAlign) return false;
  return use == WaveUse::kMusic || EffectLayout(f);
}

std::string ReadHeader(RiffFile* file, WaveUse use, PcmFormat& format) {
  RiffChunk riff;
  riff.fccType = FourCc("WAVE");
  if (RiffDescend(file, riff, nullptr, kRiffFindRiff) != 0) return "is not RIFF WAVE";
  RiffChunk fmt;
  fmt.ckid = FourCc("fmt ");
  if (RiffDescend(file, fmt, &riff, kRiffFindChunk) != 0) return "has no format chunk";
  uint8_t record[kPcmRecordBytes];
  if (fmt.cksize < kPcmRecordBytes || RiffRead(file, record, kPcmRecordBytes) != kPcmRecordBytes) {
    return "has a format chunk cut short";
  }
  // Stored before the layout is judged, so the caller also gets the format of a refused file.
  format = LoadPcmRecord(record);
  if (!LayoutFits(format, use)) {
    return std::string("is ") + DescribeWaveFormat(format) + "; " + WaveFormatsAllowed(use);
  }
  // A format chunk may be longer than the record. With 18 bytes at offset 20, the read stops at 36
  // and this moves on to 38, where the next header starts.
  if (RiffAscend(file, fmt) != 0) return "ends inside its format chunk";
  RiffChunk data;
  data.ckid = FourCc("data");
  if (RiffDescend(file, data, &riff, kRiffFindChunk) != 0) return "has no data chunk";
  const uint64_t position = RiffPosition(file);
  const uint64_t size = RiffFileSize(file);
  // The first test keeps the unsigned subtraction from wrapping. In a 900-byte file with data at
  // 44, a stated size of 1000 exceeds the 856 bytes left.
  if (position > size || data.cksize > size - position) return "is shorter than its header says";
  return "";
}

}  // namespace

std::string DescribeWaveFormat(const PcmFormat& f) {
  // The extensible layout (sox writes it for 24 bits and for more than two
  // channels) still says its rate, bits and channels.
  constexpr uint16_t kExtensible = 0xFFFE;
  if (f.formatTag != 1 && f.formatTag != kExtensible) {
    return "format tag " + std::to_string(f.formatTag) + " (not PCM)";
  }
  const std::string channels = f.channels == 1   ? "mono"
                               : f.channels == 2 ? "stereo"
                                                 : std::to_string(f.channels) + "-channel";
  return std::to_string(f.samplesPerSec) + " Hz " + std::to_string(f.bitsPerSample) + "-bit " +
         channels + (f.formatTag == 1 ? " PCM" : " in the extensible layout (format tag 65534)");
}

const char* WaveFormatsAllowed(WaveUse use) {
  return use == WaveUse::kEffect
             ? "an effect must be 11025 Hz 8-bit mono PCM"
             : "music must be 8- or 16-bit, mono or stereo PCM (44100 Hz plays best)";
}

std::string WaveFileProblem(const std::string& path, WaveUse use, PcmFormat& format) {
  // Cleared first, so a file that fails before its format record leaves no earlier values behind.
  format = PcmFormat{};
  RiffFile* file = RiffOpen(path, RiffMode::kRead);
  if (!file) return "cannot be opened";
  std::string problem = ReadHeader(file, use, format);
  RiffClose(file);
  return problem;
}

}  // namespace platform
