// Feeds arbitrary bytes to the ZGF loader as a file and copies whatever
// loads to the back buffer, plain and keyed.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/display/blit.h"
#include "engine/display/display.h"
#include "engine/display/zgf_loader.h"
#include "fuzz/fuzz_session.h"
#include "engine/platform/platform.h"

namespace {

fuzzing::FuzzSession& Session() { return fuzzing::Session("zgf", ".zgf", true); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::FuzzSession& session = Session();
  if (!fuzzing::WriteInput(session.path, data, size)) return 0;

  // The key mode comes from a byte the loader does not read.
  const uint8_t keyMode = size > 20 ? data[20] % 4 : 0;
  SurfaceHandle image;
  const int loaded = LoadZgf(session.window, session.path, image, keyMode);
  std::remove(session.path.c_str());  // the loader has closed it; leave no file behind
  if (loaded == 1) {
    const Rect whole{0, 0, image->width, image->height};
    BltFast(display.backSurface, 0, 0, image, whole, DDBLTFAST_NOCOLORKEY);
    BltFast(display.backSurface, 0, 0, image, whole, DDBLTFAST_SRCCOLORKEY);
  }
  return 0;
}
