// Feeds arbitrary bytes to the RIFF reader (walking every chunk it finds)
// and to the game's effect and music loaders, then plays what loaded.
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
  return 0;
}
