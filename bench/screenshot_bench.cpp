// F12's cost: what the game's thread does (pick the folder and a name,
// copy the frame, queue it) and what the writer's thread does (encode and
// write the PNG) while the game goes on.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/pictures_folder.h"
#include "engine/platform/png_writer.h"
#include "engine/platform/sdl/sdl_state.h"

namespace {

std::vector<uint16_t> BusyFrame() {
  std::vector<uint16_t> frame(640 * 480);
  for (size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<uint16_t>(i * 2654435761u >> 7);
  return frame;
}

std::string ScratchHome() {
  const std::string home = (std::filesystem::temp_directory_path() /
                            ("tarvola-bench-shots-" + std::to_string(::getpid())))
                               .string();
  std::filesystem::remove_all(home);
  setenv("HOME", home.c_str(), 1);
  unsetenv("XDG_CONFIG_HOME");
  return home;
}

// A burst of three F12 presses as the game's thread makes them: each picks
// a name and queues a copy of the frame; none waits for an earlier encode.
void BM_ScreenshotBurstOnTheGameThread(benchmark::State& state) {
  const std::string home = ScratchHome();
  platform::sdl.present.shown = BusyFrame();
  platform::sdl.present.haveFrame = true;
  for (auto _ : state) {
    for (int press = 0; press < 3; ++press) platform::SdlTakeScreenshot();
    state.PauseTiming();
    platform::SdlFinishScreenshots();
    std::filesystem::remove_all(home);
    state.ResumeTiming();
  }
  platform::sdl.present = platform::SdlPresentState{};
  std::filesystem::remove_all(home);
}
BENCHMARK(BM_ScreenshotBurstOnTheGameThread)->Unit(benchmark::kMicrosecond);

void BM_ScreenshotWriterThread(benchmark::State& state) {
  const std::string home = ScratchHome();
  std::filesystem::create_directories(home);
  const std::vector<uint16_t> shown = BusyFrame();
  for (auto _ : state) {
    std::string error;
    benchmark::DoNotOptimize(
        platform::WriteRgb565Png(home + "/shot.png", shown.data(), 640, 480, 640, error));
  }
  std::filesystem::remove_all(home);
}
BENCHMARK(BM_ScreenshotWriterThread)->Unit(benchmark::kMillisecond);

}  // namespace
