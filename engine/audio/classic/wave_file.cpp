/*
 * Loads a complete PCM wave file into memory, for effects or for music. Both public readers go
 * through ReadWaveFile, which owns the open file, while ReadWave walks the chunks in file order:
 * the WAVE form, "fmt ", then "data". The FormatRead value decides how strictly the format record
 * is judged.
 */
#include "engine/audio/classic/wave_file.h"

#include "engine/platform/riff/pcm_record.h"
#include "engine/platform/riff/riff_file.h"

namespace {

using platform::RiffChunk;
using platform::RiffFile;

enum class FormatRead { kEffect, kMusic };

bool ReadWave(RiffFile* file, FormatRead kind, WaveData& wave) {
  RiffChunk riff;
  riff.fccType = platform::FourCc("WAVE");
  if (platform::RiffDescend(file, riff, nullptr, platform::kRiffFindRiff) != 0) return false;
  RiffChunk fmt;
  fmt.ckid = platform::FourCc("fmt ");
  if (platform::RiffDescend(file, fmt, &riff, platform::kRiffFindChunk) != 0) return false;
  // Effects read the 18-byte extended record whatever the chunk's size, as
  // the game always did; a 16-byte chunk lends the 2 bytes that follow it.
  uint8_t record[18];
  const int32_t wanted = kind == FormatRead::kEffect ? 18 : 16;
  // Music needs at least 16 bytes in the chunk, so its read of 16 stays inside it.
  if (kind == FormatRead::kMusic && fmt.cksize < 16) return false;
  if (platform::RiffRead(file, record, wanted) != wanted) return false;
  wave.format = platform::LoadPcmRecord(record);
  if (wave.format.formatTag != 1) return false;
  if (kind == FormatRead::kMusic && !platform::PlayablePcmFormat(wave.format)) return false;
  // The read above need not have ended where the chunk does (18 bytes of a 40-byte chunk, say), so
  // the chunk is left properly before "data" is searched for.
  if (platform::RiffAscend(file, fmt) != 0) return false;
  RiffChunk data;
  data.ckid = platform::FourCc("data");
  if (platform::RiffDescend(file, data, &riff, platform::kRiffFindChunk) != 0) return false;
  // The stated size must be in the file before anything is allocated.
  const uint64_t position = platform::RiffPosition(file);
  const uint64_t size = platform::RiffFileSize(file);
  // Testing the position first keeps the unsigned subtraction from wrapping. With the data at 44
  // in a 1000-byte file, a stated size up to 956 passes.
  if (position > size || data.cksize > size - position) return false;
  wave.bytes.resize(data.cksize);
  const auto count = static_cast<int32_t>(data.cksize);
  return count >= 0 && platform::RiffRead(file, wave.bytes.data(), count) == count;
}

bool ReadWaveFile(const std::string& path, FormatRead kind, WaveData& wave) {
  RiffFile* file = platform::RiffOpen(path, platform::RiffMode::kRead);
  if (!file) return false;
  const bool ok = ReadWave(file, kind, wave);
  platform::RiffClose(file);
  // A failure part-way may already have filled the format or sized the bytes, so the caller gets
  // an empty record instead.
  if (!ok) wave = WaveData{};
  return ok;
}

}  // namespace

bool ReadEffectWave(const std::string& path, WaveData& wave) {
  return ReadWaveFile(path, FormatRead::kEffect, wave);
}

bool ReadMusicWave(const std::string& path, WaveData& wave) {
  return ReadWaveFile(path, FormatRead::kMusic, wave);
}
