// Decoding the opening's clips as a media window does, on the calling
// thread (the decoders run single-threaded): every 60 Hz frame decodes what
// is due, converts the picture to the window's size and takes the sound.
// What matters is the worst single frame, which must stay well inside the
// 16.7 ms a frame lasts, and the total against the clip's length.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/media/media_decoder.h"

namespace {

// The generated content beside the benchmark program (build/data).
std::string ContentFile(const char* name) {
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return (exe.parent_path() / "data" / name).string();
}

void DecodeClip(benchmark::State& state, const char* name, int width, int height) {
  const std::string path = ContentFile(name);
  using Clock = std::chrono::steady_clock;
  double worstFrameMs = 0, clipMs = 0;
  for (auto _ : state) {
    std::string error;
    auto decoder = platform::OpenMediaDecoder(path, 44100, error);
    if (!decoder) {
      state.SkipWithError((path + ": " + error).c_str());
      return;
    }
    std::vector<uint16_t> pixels;
    std::vector<int16_t> sound;
    int64_t nowMs = 0;
    for (int frame = 0; !platform::DecoderFinished(*decoder); ++frame) {
      nowMs = frame * 1000 / 60;
      const auto start = Clock::now();
      platform::DecodeAhead(*decoder, nowMs, 250);
      platform::TakePicture(*decoder, nowMs, width, height, pixels);
      platform::TakeSound(*decoder, sound);
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      worstFrameMs = std::max(worstFrameMs, ms);
      benchmark::DoNotOptimize(pixels.data());
    }
    clipMs = static_cast<double>(nowMs);
  }
  state.counters["clip_s"] = clipMs / 1000;
  state.counters["worst_frame_ms"] = worstFrameMs;
}

void BM_DecodeLogoClip(benchmark::State& state) { DecodeClip(state, "common/logo.act", 640, 480); }
void BM_DecodeOpeningClip(benchmark::State& state) {
  DecodeClip(state, "stn001/opening.act", 640, 360);
}
void BM_DecodePrologueMusic(benchmark::State& state) {
  DecodeClip(state, "stn001/prologue.bgm", 1, 1);
}
BENCHMARK(BM_DecodeLogoClip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeOpeningClip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodePrologueMusic)->Unit(benchmark::kMillisecond);

}  // namespace
