// LoadFonts and composition over arbitrary bytes: the first two bytes give
// the length of the composed font file (little-endian), which follows; the
// rest is the half-width file (so both real fonts make one seed); every
// syllable code and every style is then drawn into a small surface, partly
// outside it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "engine/platform/headless/headless_backend.h"
#include "engine/platform/messages.h"
#include "engine/text/compose.h"
#include "engine/text/draw_string.h"
#include "engine/text/fonts.h"
#include "fuzz/fuzz_session.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto backend = platform::CreateHeadlessBackend(platform::InputScript{});
  static bool started = false;
  if (!started) {
    platform::StartWith(backend.get(), platform::RunOptions{});
    started = true;
  }
  const std::string dir = "/tmp/fuzz_fonts_" + std::to_string(getpid());
  const std::string composed = dir + "-c.fnt", halfWidth = dir + "-h.fnt";
  const uint8_t* files = size >= 2 ? data + 2 : data;
  const size_t filesSize = size >= 2 ? size - 2 : 0;
  const size_t split = size >= 2 ? std::min<size_t>(data[0] | data[1] << 8, filesSize) : 0;
  fuzzing::WriteInput(composed, files, split);
  fuzzing::WriteInput(halfWidth, files + split, filesSize - split);
  ResetFonts();
  LoadFonts(nullptr, composed, halfWidth);
  platform::ResetMessages();

  uint8_t cell[32];
  for (int lead = 0x80; lead < 0x100; ++lead) {
    const uint8_t trail = size > 0 ? data[static_cast<size_t>(lead) % size] : 0;
    ComposeSyllable(static_cast<uint8_t>(lead), trail, cell);
  }
  SurfaceHandle surface = platform::NewSurface(24, 20);
  char text[8] = {};
  for (size_t i = 0; i < 7 && i < size; ++i) text[i] = static_cast<char>(data[size - 1 - i] | 1);
  for (int style = 0; style < 5; ++style)
    DrawString(nullptr, -5 + style * 4, 10 - style * 3, text, 0xFFFF, style, surface);
  std::remove(composed.c_str());
  std::remove(halfWidth.c_str());
  return 0;
}
