// Feeds arbitrary bytes to the RIFF reader (walking every chunk it finds)
// and to the game's effect and music loaders, then plays what loaded.
// The same bytes are then laid out again near the 4 GiB limit of 32-bit
// chunk offsets, in a sparse file, and searched there.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/audio/sound.h"
#include "engine/display/window.h"
#include "engine/platform/audio_device.h"
#include "engine/platform/platform.h"
#include "engine/platform/riff/riff_file.h"
#include "fuzz/fuzz_session.h"

namespace {

fuzzing::FuzzSession& Session() { return fuzzing::Session("riff", ".wav", false); }

// Descends into every chunk below `parent`, lists included, reading a little
// of each, as deep as the file nests.
void Walk(platform::RiffFile* file, const platform::RiffChunk* parent, int depth) {
  for (int count = 0; count < 64; ++count) {
    platform::RiffChunk chunk;
    if (platform::RiffDescend(file, chunk, parent, 0) != 0) return;
    uint8_t bytes[32];
    platform::RiffRead(file, bytes, sizeof bytes);
    if ((chunk.ckid == platform::FourCc("RIFF") || chunk.ckid == platform::FourCc("LIST")) && depth < 8) {
      platform::RiffSeek(file, chunk.dataOffset + 4, SEEK_SET);
      Walk(file, &chunk, depth + 1);
    }
    if (platform::RiffAscend(file, chunk) != 0) return;
  }
}

// Where the second copy of the input stands in the far file: 64 bytes below
// 4 GiB, so a chunk there can step across the limit.
constexpr uint64_t kFarCopy = (uint64_t{1} << 32) - 64;

// The input at offset 0 and again at kFarCopy, the hole between left
// sparse (zeros that take no room). False when the file cannot be made.
bool WriteFarFile(const std::string& path, const uint8_t* data, size_t size) {
  const int fd = ::open(path.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
  if (fd < 0) return false;
  const auto bytes = static_cast<ssize_t>(size);
  const bool ok = ::pwrite(fd, data, size, 0) == bytes &&
                  ::pwrite(fd, data, size, static_cast<off_t>(kFarCopy)) == bytes;
  ::close(fd);
  return ok;
}

// Searches that start in the far copy end within it or at the offset limit.
// A search from the start is made only when the first chunk jumps over the
// hole: stepping through gigabytes of zeros 8 bytes at a time is bounded but
// would take a minute a run. The loaders are left out here for the same
// reason (and since a 4 GiB data chunk would really be read).
void SearchFarFile(const std::string& path, const uint8_t* data, size_t size) {
  platform::RiffFile* file = platform::RiffOpen(path, platform::RiffMode::kRead);
  if (!file) return;
  const bool jumpsOver = size >= 8 && uint64_t{platform::LoadLe32(data + 4)} + 8 >= kFarCopy;
  for (const uint64_t start : {kFarCopy, uint64_t{0}}) {
    if (start == 0 && !jumpsOver) continue;
    platform::RiffChunk chunk;
    chunk.ckid = platform::FourCc("data");
    platform::RiffSeek(file, static_cast<int64_t>(start), SEEK_SET);
    platform::RiffDescend(file, chunk, nullptr, platform::kRiffFindChunk);
    chunk.fccType = platform::FourCc("WAVE");
    platform::RiffSeek(file, static_cast<int64_t>(start), SEEK_SET);
    platform::RiffDescend(file, chunk, nullptr, platform::kRiffFindRiff);
    platform::RiffSeek(file, static_cast<int64_t>(start), SEEK_SET);
    Walk(file, nullptr, 0);
  }
  platform::RiffClose(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::FuzzSession& s = Session();
  if (!fuzzing::WriteInput(s.path, data, size)) return 0;

  if (platform::RiffFile* file = platform::RiffOpen(s.path, platform::RiffMode::kRead)) {
    Walk(file, nullptr, 0);
    platform::RiffClose(file);
  }

  s.backend->clock.microseconds = 0;  // each run mixes from time 0 afresh
  InitSound(s.window);
  const EffectHandle effect = LoadEffect(s.window, s.path.c_str());
  PlayEffect(s.window, effect);
  SetEffectVolume(effect, 200);
  LoadMusic(s.path.c_str());
  PlayMusic();
  s.backend->clock.microseconds += 20000;  // mix 20 ms of whatever loaded
  platform::CatchUpAudio();
  StopMusic();
  ShutdownSound(s.window);

  if (WriteFarFile(s.path, data, size)) SearchFarFile(s.path, data, size);
  std::remove(s.path.c_str());
  return 0;
}
