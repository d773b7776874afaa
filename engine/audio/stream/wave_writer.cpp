/*
 * Writes RIFF/WAVE files in one call or in steps: create, begin the data, write it in any number
 * of pieces, then finish. The WaveWriter carries the open file and the RIFF and data chunks, which
 * are ascended at the end, inner one first. The sample count is given only at the end, so a
 * placeholder goes into the "fact" chunk and is overwritten last. Fail closes the file, and the
 * null handle stops later steps at once.
 */
#include <algorithm>

#include "engine/audio/stream/wave_file.h"
#include "engine/platform/riff/pcm_record.h"

using platform::RiffChunk;

namespace {

constexpr uint32_t kFactPlaceholder = 0xFFFFFFFFu;

bool WriteAll(platform::RiffFile* file, const uint8_t* bytes, size_t count) {
  return platform::RiffWrite(file, bytes, static_cast<int32_t>(count)) ==
         static_cast<int32_t>(count);
}

// A chunk of `count` bytes, created, written and ascended out of.
bool WriteChunk(platform::RiffFile* file, const char (&id)[5], const uint8_t* bytes, size_t count) {
  RiffChunk chunk;
  chunk.ckid = platform::FourCc(id);
  return platform::RiffCreateChunk(file, chunk, 0) == 0 && WriteAll(file, bytes, count) &&
         platform::RiffAscend(file, chunk) == 0;
}

WaveResult Fail(WaveWriter& writer) {
  AbandonWave(writer);
  return kWaveWriteFailed;
}

// Writes the sample count over the placeholder of the "fact" chunk.
bool WriteSampleCount(platform::RiffFile* file, uint32_t sampleCount) {
  // The search runs from the start of the file, and the same four bytes are replaced, so no chunk
  // changes its size.
  if (platform::RiffSeek(file, 0, SEEK_SET) != 0) return false;
  RiffChunk riff;
  riff.fccType = platform::FourCc("WAVE");
  if (platform::RiffDescend(file, riff, nullptr, platform::kRiffFindRiff) != 0) return false;
  RiffChunk fact;
  fact.ckid = platform::FourCc("fact");
  if (platform::RiffDescend(file, fact, &riff, platform::kRiffFindChunk) != 0) return false;
  uint8_t count[4];
  platform::StoreLe32(count, sampleCount);
  return WriteAll(file, count, 4) && platform::RiffAscend(file, fact) == 0 &&
         platform::RiffAscend(file, riff) == 0;
}

}  // namespace

WaveResult CreateWave(const std::string& fileName, const WaveFormat& format, WaveWriter& writer) {
  // An earlier file must be finished or abandoned before writer is reused, as its handle is
  // dropped here.
  writer = WaveWriter{};
  if (format.bytes.size() < kWaveFormatHeaderBytes) return kWaveWriteFailed;
  writer.file = platform::RiffOpen(fileName, platform::RiffMode::kCreate);
  if (!writer.file) return kWaveWriteFailed;
  writer.riffChunk.fccType = platform::FourCc("WAVE");
  if (platform::RiffCreateChunk(writer.file, writer.riffChunk, platform::kRiffCreateRiff) != 0) {
    return Fail(writer);
  }
  // PCM keeps the 16-byte record; other tags carry their extra size and bytes.
  const size_t extra =
      std::min<size_t>(WaveExtraSize(format), format.bytes.size() - kWaveFormatHeaderBytes);
  // The extra bytes are limited to those really held: a stated size of 32 with 10 bytes after the
  // header gives 10.
  const size_t formatBytes =
      WaveFormatTag(format) == 1 ? platform::kPcmRecordBytes : kWaveFormatHeaderBytes + extra;
  if (!WriteChunk(writer.file, "fmt ", format.bytes.data(), formatBytes)) return Fail(writer);
  uint8_t placeholder[4];
  platform::StoreLe32(placeholder, kFactPlaceholder);
  if (!WriteChunk(writer.file, "fact", placeholder, 4)) return Fail(writer);
  return kWaveOk;
}

WaveResult BeginWaveData(WaveWriter& writer) {
  if (!writer.file) return kWaveWriteFailed;
  writer.dataChunk = RiffChunk{};
  writer.dataChunk.ckid = platform::FourCc("data");
  if (platform::RiffCreateChunk(writer.file, writer.dataChunk, 0) != 0) return Fail(writer);
  return kWaveOk;
}

// Returns the bytes of the completed steps: if count is 0x50000000 and the second step fails, the
// result is 0x40000000. The writer stays open, so the caller must compare the result with count.
uint32_t WriteWaveData(WaveWriter& writer, const uint8_t* bytes, uint32_t count) {
  if (!writer.file || (count > 0 && !bytes)) return 0;
  uint32_t done = 0;
  while (done < count) {
    const int32_t step = static_cast<int32_t>(std::min<uint32_t>(count - done, 0x40000000u));
    if (platform::RiffWrite(writer.file, bytes + done, step) != step) break;
    done += static_cast<uint32_t>(step);
  }
  return done;
}

WaveResult FinishWave(WaveWriter& writer, uint32_t sampleCount) {
  if (!writer.file) return kWaveWriteFailed;
  // BeginWaveData must have run, because its chunk is closed first; the count is patched only
  // after both chunks are closed.
  if (platform::RiffAscend(writer.file, writer.dataChunk) != 0 ||
      platform::RiffAscend(writer.file, writer.riffChunk) != 0 ||
      !WriteSampleCount(writer.file, sampleCount)) {
    return Fail(writer);
  }
  AbandonWave(writer);
  return kWaveOk;
}

void AbandonWave(WaveWriter& writer) {
  platform::RiffClose(writer.file);
  writer.file = nullptr;
}

WaveResult SaveWave(const std::string& fileName, uint32_t dataBytes, uint32_t sampleCount,
                    const WaveFormat& format, const uint8_t* data) {
  WaveWriter writer;
  if (const WaveResult code = CreateWave(fileName, format, writer)) return code;
  if (const WaveResult code = BeginWaveData(writer)) return code;
  // With dataBytes 0, data may be null and the file gets an empty data chunk.
  if (WriteWaveData(writer, data, dataBytes) != dataBytes) return Fail(writer);
  return FinishWave(writer, sampleCount);
}
