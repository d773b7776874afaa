// Plays one clip the way the opening does: the display up, a known picture
// on both pages, then create, play in a rectangle, a skippable wait, stop
// and close.
//   media_window_demo [run options] CLIP X Y WIDTH HEIGHT WAIT_US
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/display/display.h"
#include "engine/display/drawing.h"
#include "engine/input/waits.h"
#include "engine/media/media_window.h"
#include "engine/platform/content_path.h"
#include "engine/platform/platform.h"

namespace {

// Four broad colour bars with a light grid: easy to tell from any clip.
uint16_t KnownPixel(int x, int y) {
  static constexpr uint16_t kBars[] = {0xFC00, 0x07E0, 0x001F, 0xFFE0};
  if (x % 80 == 0 || y % 80 == 0) return 0xFFFF;
  return kBars[(x / 160) % 4];
}

void DrawKnownPicture(WindowHandle window) {
  for (int page = 0; page < 2; ++page) {
    int pitch = 0;
    uint16_t* pixels = LockBackSurface(window, pitch);
    if (!pixels) return;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) pixels[y * (pitch / 2) + x] = KnownPixel(x, y);
    UnlockBackSurface(window);
    FlipScreen();
  }
}

}  // namespace

int main(int argc, char** argv) {
  platform::RunOptions options;
  std::string error;
  if (!platform::ParseRunOptions(argc, argv, options, error) || options.positional.size() != 6) {
    std::fprintf(stderr,
                 "media_window_demo: %s\nusage: media_window_demo [options] CLIP X Y W H WAIT_US\n",
                 error.empty() ? "six arguments wanted" : error.c_str());
    return 2;
  }
  platform::SetContentDir(platform::ResolveDataDir(options, argv[0]));
  if (!platform::Start(options, "media_window_demo")) return 1;
  WindowHandle window = CreateMainWindow("Media Window Demo", "VIREOICON");
  if (!InitDisplay(window)) {
    platform::Finish(1);
    return 1;
  }
  DrawKnownPicture(window);
  const auto& a = options.positional;
  MediaWindowHandle clip = CreateMediaWindow(window, nullptr, a[0].c_str());
  PlayMediaWindow(clip, std::atoi(a[1].c_str()), std::atoi(a[2].c_str()), std::atoi(a[3].c_str()),
                  std::atoi(a[4].c_str()));
  WaitSkippable(static_cast<uint64_t>(std::strtoull(a[5].c_str(), nullptr, 10)));
  StopMediaWindow(clip);
  CloseMediaWindow(clip);
  FlipScreen();
  ShutdownDisplay();
  platform::Finish(0);
  return 0;
}
