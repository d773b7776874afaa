// The 16-byte PCM format record (PCMWAVEFORMAT) as a wave file's "fmt "
// chunk holds it, little-endian; read and written by every wave file reader
// and writer, so they all agree on its layout.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/platform/audio_device.h"
#include "engine/platform/riff/riff_file.h"

namespace platform {

inline constexpr size_t kPcmRecordBytes = 16;

// The layout from the record's 16 bytes.
inline PcmFormat LoadPcmRecord(const uint8_t* record) {
  PcmFormat format;
  format.formatTag = LoadLe16(record);
  format.channels = LoadLe16(record + 2);
  format.samplesPerSec = LoadLe32(record + 4);
  format.avgBytesPerSec = LoadLe32(record + 8);
  format.blockAlign = LoadLe16(record + 12);
  format.bitsPerSample = LoadLe16(record + 14);
  return format;
}

// Writes the layout as the record's 16 bytes.
inline void StorePcmRecord(uint8_t* record, const PcmFormat& format) {
  StoreLe16(record, format.formatTag);
  StoreLe16(record + 2, format.channels);
  StoreLe32(record + 4, format.samplesPerSec);
  StoreLe32(record + 8, format.avgBytesPerSec);
  StoreLe16(record + 12, format.blockAlign);
  StoreLe16(record + 14, format.bitsPerSample);
}

}  // namespace platform
