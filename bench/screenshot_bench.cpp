// F12's cost: what the game's thread does (pick the folder and a new file,
// copy the frame) and what the writer's thread does (encode and write the
// PNG) while the game goes on.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/pictures_folder.h"
#include "engine/platform/png_writer.h"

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

void BM_ScreenshotOnTheGameThread(benchmark::State& state) {
  const std::string home = ScratchHome();
  const std::vector<uint16_t> shown = BusyFrame();
  for (auto _ : state) {
    std::string error;
    const std::string path = platform::CreateScreenshotFile(platform::PicturesFolder(), error);
    std::vector<uint16_t> copy = shown;
    benchmark::DoNotOptimize(
        crc32(0L, reinterpret_cast<const Bytef*>(copy.data()), static_cast<uInt>(copy.size() * 2)));
    state.PauseTiming();
    std::filesystem::remove(path);
    state.ResumeTiming();
  }
  std::filesystem::remove_all(home);
}
BENCHMARK(BM_ScreenshotOnTheGameThread)->Unit(benchmark::kMicrosecond);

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
