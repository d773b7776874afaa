/*
 * Reads RIFF/WAVE files, either whole into memory or in pieces. A caller that reads in pieces
 * opens the file, seeks to the data chunk, reads until no bytes come back and then closes. It
 * holds the state between calls: the file handle, the format block, the outer chunk the seek
 * starts from, and the data chunk, whose cksize counts down the bytes still unread. Success is
 * zero throughout, so codes of the file layer pass through unchanged.
 */
#include <algorithm>
#include <new>

#include "engine/audio/stream/sound_gate.h"
#include "engine/audio/stream/wave_file.h"
#include "engine/platform/riff/pcm_record.h"

using platform::kPcmRecordBytes;
using platform::RiffChunk;
using platform::RiffFile;

namespace {

// The bytes of the file from the current position to its end.
uint64_t BytesLeft(const RiffFile* file) {
  const uint64_t size = platform::RiffFileSize(file);
  const uint64_t position = platform::RiffPosition(file);
  // A position at or past the end gives 0, since the unsigned subtraction would otherwise wrap to
  // a huge count.
  return position < size ? size - position : 0;
}

// Reads the "fmt " chunk the file stands at. The extra size and the extra
// bytes are taken only from inside the chunk.
WaveResult ReadFormat(RiffFile* file, const RiffChunk& fmt, std::unique_ptr<WaveFormat>& format) {
  if (fmt.cksize < kPcmRecordBytes) return kWaveBadForm;
  uint8_t pcm[kPcmRecordBytes];
  if (platform::RiffRead(file, pcm, kPcmRecordBytes) != static_cast<int32_t>(kPcmRecordBytes)) {
    return kWaveReadFailed;
  }
  uint16_t extraSize = 0;
  // A 16-byte chunk of another tag (a plain WAVEFORMAT) has no extra size.
  if (platform::LoadLe16(pcm) != 1 && fmt.cksize > kPcmRecordBytes) {
    uint8_t size[2];
    if (fmt.cksize < kWaveFormatHeaderBytes || platform::RiffRead(file, size, 2) != 2) {
      return kWaveReadFailed;
    }
    extraSize = platform::LoadLe16(size);
    // The subtraction cannot wrap, because shorter chunks were turned away above. With an 18-byte
    // header, a 50-byte chunk allows up to 32 extra bytes.
    if (extraSize > fmt.cksize - kWaveFormatHeaderBytes) return kWaveBadForm;
  }
  format.reset(new (std::nothrow) WaveFormat);
  if (!format) return kWaveNoMemory;
  try {
    // The block includes the extra size field even when the chunk held only the 16-byte record, so
    // WaveExtraSize then reads 0.
    format->bytes.assign(kWaveFormatHeaderBytes + extraSize, 0);
  } catch (const std::bad_alloc&) {
    return kWaveNoMemory;
  }
  std::copy(pcm, pcm + kPcmRecordBytes, format->bytes.begin());
  platform::StoreLe16(format->bytes.data() + kPcmRecordBytes, extraSize);
  if (extraSize != 0 && platform::RiffRead(file, format->bytes.data() + kWaveFormatHeaderBytes,
                                           extraSize) != extraSize) {
    return kWaveBadForm;
  }
  return kWaveOk;
}

WaveResult OpenWaveFile(RiffFile* file, std::unique_ptr<WaveFormat>& format, RiffChunk& riffChunk) {
  riffChunk = RiffChunk{};
  if (const uint32_t code = platform::RiffDescend(file, riffChunk, nullptr, 0)) return code;
  // The descent above names no chunk to search for, so the id and form type of what it found are
  // checked here.
  if (riffChunk.ckid != platform::FourCc("RIFF") || riffChunk.fccType != platform::FourCc("WAVE")) {
    return kWaveBadForm;
  }
  RiffChunk fmt;
  fmt.ckid = platform::FourCc("fmt ");
  if (const uint32_t code =
          platform::RiffDescend(file, fmt, &riffChunk, platform::kRiffFindChunk)) {
    return code;
  }
  if (const WaveResult code = ReadFormat(file, fmt, format)) return code;
  return platform::RiffAscend(file, fmt);
}

}  // namespace

uint16_t WaveFormatTag(const WaveFormat& format) {
  return format.bytes.size() >= 2 ? platform::LoadLe16(format.bytes.data()) : 0;
}

uint16_t WaveExtraSize(const WaveFormat& format) {
  return format.bytes.size() >= kWaveFormatHeaderBytes
             ? platform::LoadLe16(format.bytes.data() + 16)
             : 0;
}

platform::PcmFormat WavePcmFormat(const WaveFormat& format) {
  if (format.bytes.size() < kPcmRecordBytes) return platform::PcmFormat{};
  return platform::LoadPcmRecord(format.bytes.data());
}

WaveFormat MakeWaveFormat(const platform::PcmFormat& pcm) {
  WaveFormat format;
  format.bytes.assign(kWaveFormatHeaderBytes, 0);
  platform::StorePcmRecord(format.bytes.data(), pcm);
  return format;
}

// On success the caller holds the open file and must pass it to CloseWave; on failure file is null
// and format is empty.
WaveResult OpenWave(const std::string& fileName, RiffFile*& file,
                    std::unique_ptr<WaveFormat>& format, RiffChunk& riffChunk) {
  format.reset();
  file = platform::RiffOpen(fileName, platform::RiffMode::kRead);
  if (!file) return kWaveOpenFailed;
  const WaveResult code = OpenWaveFile(file, format, riffChunk);
  if (code != kWaveOk) CloseWave(file, format);
  return code;
}

WaveResult SeekWaveData(RiffFile* file, RiffChunk& dataChunk, const RiffChunk& riffChunk) {
  if (!file) return platform::kRiffCannotSeek;
  // Searching on from wherever the file stands would find the wrong bytes:
  // a failed seek is reported (and turns the sound off, as it always did).
  if (platform::RiffSeek(file, static_cast<int64_t>(riffChunk.dataOffset) + 4, SEEK_SET) < 0) {
    soundAvailable = 0;
    return platform::kRiffCannotSeek;
  }
  dataChunk = RiffChunk{};
  dataChunk.ckid = platform::FourCc("data");
  return platform::RiffDescend(file, dataChunk, &riffChunk, platform::kRiffFindChunk);
}

// A count above the remainder is cut: with 1000 bytes left, reads of 600 give 600, then 400, then
// 0 with kWaveOk, which marks the end. On failure bytesRead stays 0 even if some bytes were
// stored.
WaveResult ReadWaveData(RiffFile* file, uint32_t count, uint8_t* destination, RiffChunk& dataChunk,
                        uint32_t& bytesRead) {
  bytesRead = 0;
  if (!file) return kWaveNoReaderState;
  const uint32_t n = std::min(count, dataChunk.cksize);
  dataChunk.cksize -= n;
  // This test comes before the null check so that an empty data chunk succeeds, as data() of an
  // empty vector may be null.
  if (n == 0) return kWaveOk;
  if (!destination) return kWaveDataShort;
  // The file layer reads at most 2^31 - 1 bytes a call.
  uint32_t done = 0;
  while (done < n) {
    const int32_t step = static_cast<int32_t>(std::min<uint32_t>(n - done, 0x40000000u));
    const int32_t got = platform::RiffRead(file, destination + done, step);
    if (got != step) return kWaveDataShort;
    done += static_cast<uint32_t>(got);
  }
  bytesRead = n;
  return kWaveOk;
}

WaveResult CloseWave(RiffFile*& file, std::unique_ptr<WaveFormat>& format) {
  format.reset();
  platform::RiffClose(file);
  file = nullptr;
  return kWaveOk;
}

WaveResult LoadWave(const std::string& fileName, std::vector<uint8_t>& data,
                    std::unique_ptr<WaveFormat>& format) {
  data.clear();
  RiffFile* file = nullptr;
  RiffChunk riffChunk;
  WaveResult code = OpenWave(fileName, file, format, riffChunk);
  if (code != kWaveOk) return code;
  RiffChunk dataChunk;
  code = SeekWaveData(file, dataChunk, riffChunk);
  // The stated size must be in the file before the block is allocated.
  if (code == kWaveOk && dataChunk.cksize > BytesLeft(file)) code = kWaveDataShort;
  if (code == kWaveOk) {
    try {
      data.resize(dataChunk.cksize);
    } catch (const std::bad_alloc&) {
      code = kWaveNoMemory;
    }
  }
  uint32_t bytesRead = 0;
  if (code == kWaveOk)
    code = ReadWaveData(file, dataChunk.cksize, data.data(), dataChunk, bytesRead);
  if (code == kWaveOk) {
    data.resize(bytesRead);
    // CloseWave also resets format, so the block is moved out first and handed back afterwards.
    std::unique_ptr<WaveFormat> keep = std::move(format);
    CloseWave(file, format);
    format = std::move(keep);
  } else {
    // Assigning a new vector gives up the memory, which clear() would keep as capacity.
    data = std::vector<uint8_t>();
    CloseWave(file, format);
  }
  return code;
}
