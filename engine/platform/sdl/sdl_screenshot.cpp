// F12: the frame in the window saved as a PNG in the pictures folder. The
// picture is encoded and written on a thread of its own, so that the game
// keeps its 60 Hz while the file is made.
#include <cstdio>
#include <thread>
#include <vector>

#include "engine/platform/pictures_folder.h"
#include "engine/platform/png_writer.h"
#include "engine/platform/sdl/sdl_state.h"
#include "engine/platform/trace.h"

namespace platform {
namespace {

// Joined at the latest when the process ends: a joinable thread destroyed
// would end the process with an abort.
struct ScreenshotWriter {
  std::thread thread;
  ~ScreenshotWriter() {
    if (thread.joinable()) thread.join();
  }
};
ScreenshotWriter writer;

}  // namespace

void SdlTakeScreenshot() {
  if (!sdl.present.haveFrame) return;
  std::string error;
  const std::string path = CreateScreenshotFile(PicturesFolder(), error);
  if (path.empty()) {
    std::fprintf(stderr, "screenshot not saved: %s\n", error.c_str());
    return;
  }
  std::vector<uint16_t> frame = sdl.present.shown;
  const uint32_t crc = FrameCrc32(frame.data(), frame.size());
  TraceEvent("screenshot", {{"file", path}, {"crc32", crc}});
  SdlFinishScreenshots();
  writer.thread = std::thread([path, frame = std::move(frame)] {
    std::string failure;
    if (WriteRgb565Png(path, frame.data(), kScreenWidth, kScreenHeight, kScreenWidth, failure)) {
      std::printf("screenshot saved: %s\n", path.c_str());
      std::fflush(stdout);
    } else {
      std::fprintf(stderr, "screenshot not saved: %s\n", failure.c_str());
    }
  });
}

void SdlFinishScreenshots() {
  if (writer.thread.joinable()) writer.thread.join();
}

}  // namespace platform
