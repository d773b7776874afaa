// The present's work a frame: finding the changed rows, and scaling a
// whole 640 x 480 RGB565 frame twice over into a 32-bit window surface, by
// our colour table beside SDL's converting scaled blit.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/platform/sdl/frame_changes.h"
#include "engine/platform/sdl/frame_scaling.h"

namespace {

// Keeps bits 16 to 31 of the product, so the first pixel for seed 1 is 0x9E37. The seed only
// shifts the sequence: Pattern(2) is Pattern(1) moved on by one pixel, and the two differ at every
// pixel.
std::vector<uint16_t> Pattern(uint32_t seed) {
  std::vector<uint16_t> frame(640 * 480);
  for (size_t i = 0; i < frame.size(); ++i) {
    frame[i] = static_cast<uint16_t>((i + seed) * 2654435761u >> 16);
  }
  return frame;
}

void BM_ChangedRowsOfAStillFrame(benchmark::State& state) {
  const std::vector<uint16_t> frame = Pattern(1);
  // Starts equal to the frame, so even the first pass has no changed row to find.
  std::vector<uint16_t> shown = frame;
  std::vector<platform::RowSpan> spans;
  for (auto _ : state) {
    platform::TakeChangedRows(frame.data(), 640, shown, spans);
    benchmark::DoNotOptimize(spans.data());
  }
}
BENCHMARK(BM_ChangedRowsOfAStillFrame);

void BM_ChangedRowsOfAScrollingFrame(benchmark::State& state) {
  const std::vector<uint16_t> frames[2] = {Pattern(1), Pattern(2)};
  std::vector<uint16_t> shown;
  std::vector<platform::RowSpan> spans;
  int which = 0;
  for (auto _ : state) {
    platform::TakeChangedRows(frames[which].data(), 640, shown, spans);
    // Switches between 0 and 1, so each call gets a frame that differs in every row from the one
    // before.
    which ^= 1;
    benchmark::DoNotOptimize(spans.data());
  }
}
BENCHMARK(BM_ChangedRowsOfAScrollingFrame);

void BM_ScaleTwiceByTable(benchmark::State& state) {
  SDL_PixelFormat* format = SDL_AllocFormat(SDL_PIXELFORMAT_RGB888);
  platform::ColourTable table;
  platform::BuildColourTable(*format, table);
  SDL_FreeFormat(format);
  // The picture is 1280 x 960, twice 640 x 480, and centred: (1920 - 1280) / 2 = 320 and (1080 -
  // 960) / 2 = 60.
  const platform::ScaleLayout layout = platform::MakeScaleLayout({320, 60, 1280, 960});
  const std::vector<uint16_t> frame = Pattern(1);
  std::vector<uint32_t> surface(1920 * 1080);
  for (auto _ : state) {
    // Rows 0 to 480 cover the whole frame. The last argument is the target's row length in bytes,
    // four for each 32-bit pixel.
    platform::ScaleRows(frame.data(), 0, 480, layout, table,
                        reinterpret_cast<uint8_t*>(surface.data()), 1920 * 4);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ScaleTwiceByTable);

void BM_ScaleTwiceBySdlBlit(benchmark::State& state) {
  std::vector<uint16_t> frame = Pattern(1);
  // The surface uses the vector's memory without copying it, so the frame must outlive it.
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(frame.data(), 640, 480, 16, 640 * 2,
                                                           SDL_PIXELFORMAT_RGB565);
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Rect place{320, 60, 1280, 960};
  for (auto _ : state) {
    SDL_BlitScaled(source, nullptr, target, &place);
    benchmark::ClobberMemory();
  }
  SDL_FreeSurface(target);
  SDL_FreeSurface(source);
}
BENCHMARK(BM_ScaleTwiceBySdlBlit);

}  // namespace
