// One 80 x 140 frame of a keyed sheet into the back buffer: DrawSprite on
// a headless display against SDL_BlitSurface of the same rectangle.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_content.h"
#include "engine/display/display.h"
#include "engine/display/sprite.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/platform/platform.h"

namespace {

// The sheet holds 8 x 2 cells.
constexpr int kSheetWidth = 640, kSheetHeight = 280, kCellWidth = 80, kCellHeight = 140;

void BM_DrawSprite(benchmark::State& state) {
  auto backend = platform::CreateHeadlessBackend(platform::InputScript{});
  platform::StartWith(backend.get(), platform::RunOptions{});
  ResetDisplayState();
  WindowHandle window = CreateMainWindow("BENCH", "VIREOICON");
  if (!InitDisplay(window)) {
    state.SkipWithError("the headless display did not start");
    return;
  }
  SpriteRecord sprite;
  // The sheet has to exist before FillSurface can write its pixels through the pointer.
  CreateOffscreenSurface(window, sprite.sheet, kSheetWidth, kSheetHeight, 1);
  bench::FillSurface(*sprite.sheet, bench::SpriteSheet(kSheetWidth, kSheetHeight, kCellWidth, kCellHeight));
  // Frame 1 picks entry 1 of the edge arrays: left 80, top 0, right 160, bottom 140, the second
  // cell of the top row. Right and bottom lie just past the cell.
  sprite.frame = 1;
  sprite.left[1] = kCellWidth;
  sprite.top[1] = 0;
  sprite.right[1] = 2 * kCellWidth;
  sprite.bottom[1] = kCellHeight;
  // The sprite ends at 380, 340, inside the 640 x 480 screen, so no part is clipped.
  sprite.x = 300;
  sprite.y = 200;
  for (auto _ : state) {
    benchmark::DoNotOptimize(DrawSprite(window, sprite));
    benchmark::ClobberMemory();
  }
  // The backend is destroyed when this function returns, so the display state is reset while it
  // still exists.
  ResetDisplayState();
}
BENCHMARK(BM_DrawSprite);

void BM_DrawSprite_SDL(benchmark::State& state) {
  SDL_Surface* sheet = bench::MakeSdlSurface(
      kSheetWidth, kSheetHeight, bench::SpriteSheet(kSheetWidth, kSheetHeight, kCellWidth, kCellHeight));
  SDL_Surface* back = bench::MakeSdlSurface(640, 480, bench::OpaqueScene(640, 480));
  SDL_SetColorKey(sheet, SDL_TRUE, 0);
  for (auto _ : state) {
    // The same cell and place as in BM_DrawSprite, given as position and size instead of edges.
    SDL_Rect from{kCellWidth, 0, kCellWidth, kCellHeight}, to{300, 200, kCellWidth, kCellHeight};
    benchmark::DoNotOptimize(SDL_BlitSurface(sheet, &from, back, &to));
    benchmark::ClobberMemory();
  }
  SDL_FreeSurface(sheet);
  SDL_FreeSurface(back);
}
BENCHMARK(BM_DrawSprite_SDL);

}  // namespace
