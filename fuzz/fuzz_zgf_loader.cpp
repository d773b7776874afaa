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
#include "engine/platform/headless/headless_backend.h"
#include "engine/platform/platform.h"

namespace {

// Refusals are expected by the thousand: keep them off stderr.
struct QuietBackend : platform::HeadlessBackend {
  void ShowMessageBox(const std::string&, const std::string&, platform::BoxIcon) override {}
};

struct FuzzSession {
  std::unique_ptr<QuietBackend> backend = std::make_unique<QuietBackend>();
  WindowHandle window = nullptr;
  std::string path;
};

FuzzSession& Session() {
  static FuzzSession* session = [] {
    auto* s = new FuzzSession;
    platform::StartWith(s->backend.get(), platform::RunOptions{});
    ResetDisplayState();
    s->window = CreateMainWindow("FUZZ", "VIREOICON");
    InitDisplay(s->window);
    s->path = "/tmp/fuzz-zgf-" + std::to_string(getpid()) + ".zgf";
    return s;
  }();
  return *session;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSession& session = Session();
  std::FILE* file = std::fopen(session.path.c_str(), "wb");
  if (!file) return 0;
  if (size) std::fwrite(data, 1, size, file);
  std::fclose(file);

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
