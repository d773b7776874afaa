// A small RIFF WAVE library over the buffered RIFF file I/O: open a file and
// take its format record, position it at its sound data, read a counted
// number of data bytes (for streaming), close, load a whole file; and a
// writer that creates a wave file. Every size in a file is checked against
// the chunk and the file before anything is read or allocated.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/audio_device.h"
#include "engine/platform/riff/riff_file.h"

// Result codes: 0 is success; any other code of the RIFF file layer is
// passed on unchanged.
using WaveResult = uint32_t;
inline constexpr WaveResult kWaveOk = 0;
inline constexpr WaveResult kWaveNoMemory = 0xE000;     // a block cannot be allocated
inline constexpr WaveResult kWaveOpenFailed = 0xE100;   // the file cannot be opened
inline constexpr WaveResult kWaveBadForm = 0xE101;      // not RIFF "WAVE", short "fmt ", extras cut
inline constexpr WaveResult kWaveReadFailed = 0xE102;   // the format or its extra size unreadable
inline constexpr WaveResult kWaveDataShort = 0xE103;    // the file ends inside the data asked for
inline constexpr WaveResult kWaveWriteFailed = 0xE104;  // a file cannot be created or written
inline constexpr WaveResult kWaveNoReaderState = 1;     // no open file to read from

// The format record: the 18 bytes of a WAVEFORMATEX (the 16 bytes of the
// file's PCM format part, then the 16-bit extra size) followed by the extra
// bytes, little-endian, exactly as the file holds them. For format tag 1 the
// extra size is 0 and is not taken from the file.
struct WaveFormat {
  std::vector<uint8_t> bytes;  // 18 + extra size
};
inline constexpr size_t kWaveFormatHeaderBytes = 18;

uint16_t WaveFormatTag(const WaveFormat& format);
uint16_t WaveExtraSize(const WaveFormat& format);
// The 16 bytes of the PCM part, as the sound buffers take them.
platform::PcmFormat WavePcmFormat(const WaveFormat& format);
// A record of tag 1 (no extra bytes) from a PCM layout.
WaveFormat MakeWaveFormat(const platform::PcmFormat& pcm);

// ---- Reader ----------------------------------------------------------------

// Opens the file, checks that it is a RIFF "WAVE" form, reads its "fmt "
// chunk into `format` and leaves the file just behind that chunk; `riffChunk`
// is the form's record, kept to seek back. On failure the file is closed and
// `file` and `format` are empty.
WaveResult OpenWave(const std::string& fileName, platform::RiffFile*& file,
                    std::unique_ptr<WaveFormat>& format, platform::RiffChunk& riffChunk);
// Positions the file at the first byte of its "data" chunk; `dataChunk`'s
// size is then the count of data bytes still unread.
WaveResult SeekWaveData(platform::RiffFile* file, platform::RiffChunk& dataChunk,
                        const platform::RiffChunk& riffChunk);
// Reads up to `count` data bytes, never past the data chunk: fewer remain,
// fewer are read and the result is still 0. `bytesRead` is 0 on failure.
WaveResult ReadWaveData(platform::RiffFile* file, uint32_t count, uint8_t* destination,
                        platform::RiffChunk& dataChunk, uint32_t& bytesRead);
// Frees the format and closes the file; both become empty.
WaveResult CloseWave(platform::RiffFile*& file, std::unique_ptr<WaveFormat>& format);
// The whole data chunk and the format record of a file.
WaveResult LoadWave(const std::string& fileName, std::vector<uint8_t>& data,
                    std::unique_ptr<WaveFormat>& format);

// ---- Writer ----------------------------------------------------------------

struct WaveWriter {
  platform::RiffFile* file = nullptr;
  platform::RiffChunk riffChunk;
  platform::RiffChunk dataChunk;
};

// Creates (or empties) the file and writes the RIFF "WAVE" header, the
// "fmt " chunk and a "fact" chunk holding a placeholder.
WaveResult CreateWave(const std::string& fileName, const WaveFormat& format, WaveWriter& writer);
// Starts the "data" chunk.
WaveResult BeginWaveData(WaveWriter& writer);
// Writes data bytes; returns how many were written (fewer on a failure).
uint32_t WriteWaveData(WaveWriter& writer, const uint8_t* bytes, uint32_t count);
// Ends the data and the form, writes `sampleCount` into "fact", closes.
WaveResult FinishWave(WaveWriter& writer, uint32_t sampleCount);
// The file closed, whatever state the writer is in (after a failure).
void AbandonWave(WaveWriter& writer);
// A whole file in one call: the chunks RIFF "WAVE", "fmt ", "fact", "data".
WaveResult SaveWave(const std::string& fileName, uint32_t dataBytes, uint32_t sampleCount,
                    const WaveFormat& format, const uint8_t* data);
