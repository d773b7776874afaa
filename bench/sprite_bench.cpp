// One 80 x 140 frame of a keyed sheet into the back buffer: DrawSprite on
// the shared headless display, against memcpy of the frame's rows (the
// floor of its cost) and SDL_BlitSurface of the same rectangle.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/bench_content.h"
#include "bench/bench_display.h"
#include "engine/display/display.h"
#include "engine/display/sprite.h"

namespace {

// The sheet holds eight cells across and two down.
constexpr int kSheetWidth = 640, kSheetHeight = 280, kCellWidth = 80, kCellHeight = 140;
constexpr int kSpriteX = 300, kSpriteY = 200;
// 80 * 140 * 2 = 22400 bytes, transparent pixels included.
constexpr int64_t kSpriteBytes = kCellWidth * kCellHeight * 2;

void BM_DrawSprite(benchmark::State& state) {
  // Has to come before the sheet is made and the back surface is filled, since both belong to the
  // display it brings up.
  WindowHandle window = bench::UseBenchDisplay();
  if (!window) {
    state.SkipWithError("the headless display did not start");
    return;
  }
  SpriteRecord sprite;
  if (!CreateOffscreenSurface(window, sprite.sheet, kSheetWidth, kSheetHeight, 1)) {
    state.SkipWithError("no sprite sheet");
    return;
  }
  bench::FillSurface(*sprite.sheet,
                     bench::SpriteSheet(kSheetWidth, kSheetHeight, kCellWidth, kCellHeight));
  // FillSurface reads as many pixels as the surface's own width and height ask for, so the scene
  // must not be smaller than the back buffer.
  bench::FillSurface(*display.backSurface, bench::OpaqueScene(640, 480));
  // Only entry 1 of the rectangle arrays is filled in, so the frame must stay 1. It is the second
  // cell of the top row: 80 to 160 across and 0 to 140 down, the right and bottom edges lying just
  // outside.
  sprite.frame = 1;
  sprite.left[1] = kCellWidth;
  sprite.top[1] = 0;
  sprite.right[1] = 2 * kCellWidth;
  sprite.bottom[1] = kCellHeight;
  // The sprite ends at 380 x 340, well within the 640 x 480 screen, so no part of it needs
  // clipping.
  sprite.x = kSpriteX;
  sprite.y = kSpriteY;
  for (auto _ : state) {
    benchmark::DoNotOptimize(DrawSprite(window, sprite));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kSpriteBytes);
}
BENCHMARK(BM_DrawSprite);

void BM_DrawSprite_Memcpy(benchmark::State& state) {
  // Surfaces of its own, so this one runs even when the display does not start.
  const auto sheet = platform::NewSurface(kSheetWidth, kSheetHeight);
  const auto back = platform::NewSurface(640, 480);
  bench::FillSurface(*sheet,
                     bench::SpriteSheet(kSheetWidth, kSheetHeight, kCellWidth, kCellHeight));
  const size_t sheetPitch = static_cast<size_t>(sheet->pitch / 2);
  const size_t backPitch = static_cast<size_t>(back->pitch / 2);
  for (auto _ : state) {
    for (int row = 0; row < kCellHeight; ++row) {
      // With a pitch of 640 the first row lands at 200 * 640 + 300 = 128300 and is read from
      // column 80, the same cell DrawSprite shows.
      std::memcpy(back->pixels.data() + (kSpriteY + row) * backPitch + kSpriteX,
                  sheet->pixels.data() + row * sheetPitch + kCellWidth, kCellWidth * 2);
    }
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kSpriteBytes);
}
BENCHMARK(BM_DrawSprite_Memcpy);

void BM_DrawSprite_SDL(benchmark::State& state) {
  SDL_Surface* sheet =
      bench::MakeSdlSurface(kSheetWidth, kSheetHeight,
                            bench::SpriteSheet(kSheetWidth, kSheetHeight, kCellWidth, kCellHeight));
  SDL_Surface* back = bench::MakeSdlSurface(640, 480, bench::OpaqueScene(640, 480));
  SDL_SetColorKey(sheet, SDL_TRUE, 0);
  for (auto _ : state) {
    // SDL wants a width and height here, where the sprite record holds right and bottom edges.
    SDL_Rect from{kCellWidth, 0, kCellWidth, kCellHeight},
        to{kSpriteX, kSpriteY, kCellWidth, kCellHeight};
    benchmark::DoNotOptimize(SDL_BlitSurface(sheet, &from, back, &to));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kSpriteBytes);
  SDL_FreeSurface(sheet);
  SDL_FreeSurface(back);
}
BENCHMARK(BM_DrawSprite_SDL);

}  // namespace
