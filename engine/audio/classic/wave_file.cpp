#include "engine/audio/classic/wave_file.h"

#include "engine/audio/effect_format.h"
#include "engine/platform/content_path.h"
#include "engine/platform/riff/pcm_record.h"
#include "engine/platform/riff/riff_file.h"

namespace {

using platform::RiffChunk;
using platform::RiffFile;

enum class FormatRead { kEffect, kMusic };

// Why the file is not a wave the game can take; null when it is one.
const char* ReadWave(RiffFile* file, const std::string& path, FormatRead kind, WaveData& wave) {
  RiffChunk riff;
  riff.fccType = platform::FourCc("WAVE");
  if (platform::RiffDescend(file, riff, nullptr, platform::kRiffFindRiff) != 0) {
    return "is not RIFF WAVE";
  }
  RiffChunk fmt;
  fmt.ckid = platform::FourCc("fmt ");
  if (platform::RiffDescend(file, fmt, &riff, platform::kRiffFindChunk) != 0) {
    return "has no format chunk";
  }
  // Effects read the 18-byte extended record whatever the chunk's size, as
  // the game always did; a 16-byte chunk lends the 2 bytes that follow it.
  uint8_t record[18];
  const int32_t wanted = kind == FormatRead::kEffect ? 18 : 16;
  if (kind == FormatRead::kMusic && fmt.cksize < 16) return "has a format chunk cut short";
  if (platform::RiffRead(file, record, wanted) != wanted) return "ends inside its format chunk";
  wave.format = platform::LoadPcmRecord(record);
  if (wave.format.formatTag != 1) return "is not PCM";
  // An effect plays its bytes in the effects' own format whatever its file
  // says, but one the mixer could not play as it is is named all the same,
  // as the streaming build must refuse it.
  if (kind == FormatRead::kEffect) {
    const std::string layout = EffectLayoutProblem(wave.format);
    if (!layout.empty()) platform::LogContentProblem("effect", path, layout);
  }
  if (kind == FormatRead::kMusic && !platform::PlayablePcmFormat(wave.format)) {
    return "has a PCM format that cannot be played";
  }
  if (platform::RiffAscend(file, fmt) != 0) return "ends inside its format chunk";
  RiffChunk data;
  data.ckid = platform::FourCc("data");
  if (platform::RiffDescend(file, data, &riff, platform::kRiffFindChunk) != 0) {
    return "has no data chunk";
  }
  // The stated size must be in the file before anything is allocated.
  const uint64_t position = platform::RiffPosition(file);
  const uint64_t size = platform::RiffFileSize(file);
  if (position > size || data.cksize > size - position) return "is shorter than its header says";
  wave.bytes.resize(data.cksize);
  const auto count = static_cast<int32_t>(data.cksize);
  if (count < 0 || platform::RiffRead(file, wave.bytes.data(), count) != count) {
    return "cannot be read to its end";
  }
  return nullptr;
}

bool ReadWaveFile(const std::string& path, FormatRead kind, WaveData& wave, const char* what) {
  std::string problem = platform::ContentFileProblem(path);
  if (problem.empty()) {
    RiffFile* file = platform::RiffOpen(path, platform::RiffMode::kRead);
    if (!file) {
      problem = "cannot be opened";
    } else {
      if (const char* found = ReadWave(file, path, kind, wave)) problem = found;
      platform::RiffClose(file);
    }
  }
  if (problem.empty()) return true;
  wave = WaveData{};
  platform::LogContentProblem(what, path, problem);
  return false;
}

}  // namespace

bool ReadEffectWave(const std::string& path, WaveData& wave) {
  return ReadWaveFile(path, FormatRead::kEffect, wave, "effect");
}

bool ReadMusicWave(const std::string& path, WaveData& wave) {
  return ReadWaveFile(path, FormatRead::kMusic, wave, "music");
}
