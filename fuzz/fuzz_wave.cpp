// Feeds arbitrary bytes to the RIFF WAVE reader: opens the file, streams its
// data in uneven pieces with a seek back to the start, loads it whole, and
// writes what loaded back out, which must read back the same.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/audio/stream/wave_file.h"
#include "fuzz/fuzz_session.h"

namespace {

const std::string& InputPath() {
  static const std::string path = "/tmp/fuzz-wave-" + std::to_string(getpid()) + ".wav";
  return path;
}

const std::string& OutputPath() {
  static const std::string path = "/tmp/fuzz-wave-" + std::to_string(getpid()) + "-out.wav";
  return path;
}

void Stream(const std::string& path) {
  platform::RiffFile* file = nullptr;
  std::unique_ptr<WaveFormat> format;
  platform::RiffChunk riff;
  if (OpenWave(path, file, format, riff) != kWaveOk) return;
  uint8_t piece[777];
  for (int pass = 0; pass < 2; ++pass) {
    platform::RiffChunk data;
    if (SeekWaveData(file, data, riff) != kWaveOk) break;
    for (uint32_t got = 1, count = 1; got > 0; count = count * 3 % sizeof piece + 1) {
      if (ReadWaveData(file, count, piece, data, got) != kWaveOk) break;
    }
  }
  CloseWave(file, format);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!fuzzing::WriteInput(InputPath(), data, size)) return 0;
  Stream(InputPath());
  std::vector<uint8_t> sound;
  std::unique_ptr<WaveFormat> format;
  if (LoadWave(InputPath(), sound, format) != kWaveOk) return 0;
  const uint32_t bytes = static_cast<uint32_t>(sound.size());
  if (SaveWave(OutputPath(), bytes, bytes, *format, sound.data()) != kWaveOk) return 0;
  std::vector<uint8_t> again;
  std::unique_ptr<WaveFormat> againFormat;
  if (LoadWave(OutputPath(), again, againFormat) != kWaveOk || again != sound ||
      againFormat->bytes != format->bytes) {
    __builtin_trap();
  }
  return 0;
}
