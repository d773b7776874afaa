// Full-screen copies: plain and with the black key, ours and SDL's, beside
// memcpy of the same bytes (the floor of both).
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/bench_content.h"
#include "engine/display/blit.h"
#include "engine/platform/cpu_features.h"
#include "engine/platform/keyed_copy.h"
#include "engine/platform/surface.h"

namespace {

constexpr int kWidth = 640, kHeight = 480;

void BM_CopyPlain(benchmark::State& state) {
  // Surfaces and scene are made before the loop, so only the copy is timed.
  auto source = platform::NewSurface(kWidth, kHeight);
  auto target = platform::NewSurface(kWidth, kHeight);
  bench::FillSurface(*source, bench::OpaqueScene(kWidth, kHeight));
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        BltFast(target, 0, 0, source, Rect{0, 0, kWidth, kHeight}, DDBLTFAST_NOCOLORKEY));
    // Makes the compiler treat the target's pixels as read, so that their stores count as needed
    // in every pass.
    benchmark::ClobberMemory();
  }
  // One pass is 640 * 480 * 2 = 614400 bytes. The 64-bit iteration count comes first, so the whole
  // product is worked out in 64 bits.
  state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 2);
}
BENCHMARK(BM_CopyPlain);

// The bytes of a full-screen copy moved by one memcpy.
void ScreenMemcpy(benchmark::State& state) {
  // The second vector is sized from the first, which is already built at that point, and its zero
  // fill touches the memory before timing starts.
  std::vector<uint16_t> from = bench::OpaqueScene(kWidth, kHeight), to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * 2);
    // Lets the buffer's address escape; together with the clobber it keeps the memcpy from being
    // removed as a copy nobody reads.
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 2);
}
void BM_CopyPlain_Memcpy(benchmark::State& state) { ScreenMemcpy(state); }
BENCHMARK(BM_CopyPlain_Memcpy);
// The same work as the plain floor under a second name, so the keyed results have a floor of their
// own beside them.
void BM_CopyKeyed_Memcpy(benchmark::State& state) { ScreenMemcpy(state); }
BENCHMARK(BM_CopyKeyed_Memcpy);

void BM_CopyPlain_SDL(benchmark::State& state) {
  SDL_Surface* source = bench::MakeSdlSurface(kWidth, kHeight, bench::OpaqueScene(kWidth, kHeight));
  SDL_Surface* target =
      bench::MakeSdlSurface(kWidth, kHeight, std::vector<uint16_t>(kWidth * kHeight));
  // Without blending SDL moves the pixels unchanged, which is the work the plain copy is compared
  // on.
  SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
  for (auto _ : state) {
    // SDL_BlitSurface writes the clipped rectangle back into its destination argument, so both are
    // set afresh in each pass.
    SDL_Rect from{0, 0, kWidth, kHeight}, to{0, 0, kWidth, kHeight};
    benchmark::DoNotOptimize(SDL_BlitSurface(source, &from, target, &to));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 2);
  SDL_FreeSurface(source);
  SDL_FreeSurface(target);
}
BENCHMARK(BM_CopyPlain_SDL);

// The keyed source: sprite figures filling the screen, half of it black.
std::vector<uint16_t> KeyedScene() { return bench::SpriteSheet(kWidth, kHeight, 80, 140); }

void BM_CopyKeyed(benchmark::State& state) {
  // Cells of 80 x 140 give eight columns; the 480 rows hold three full rows of them and the top 60
  // lines of a fourth.
  const auto pixels = KeyedScene();
  auto source = platform::NewSurface(kWidth, kHeight);
  auto target = platform::NewSurface(kWidth, kHeight);
  bench::FillSurface(*source, pixels);
  // The first pass leaves figures over this scene and later passes write the same pixels again, so
  // the target needs no refill between them.
  bench::FillSurface(*target, bench::OpaqueScene(kWidth, kHeight));
  // The key is asked for twice: on the surface here and by the flag in the call.
  source->sourceKey = true;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        BltFast(target, 0, 0, source, Rect{0, 0, kWidth, kHeight}, DDBLTFAST_SRCCOLORKEY));
    benchmark::ClobberMemory();
  }
  // Counts transparent pixels too, so the rate compares directly with the memcpy of a whole
  // screen.
  state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 2);
  state.SetLabel(std::to_string(static_cast<int>(bench::TransparentShare(pixels) * 100)) +
                 "% transparent");
}
BENCHMARK(BM_CopyKeyed);

// Each form of the keyed row copy on the same screen, for processors
// without the best one (a form this one lacks is skipped).
void CopyKeyedForm(benchmark::State& state, platform::KeyedRowCopy copy, bool available) {
  // Must be tested before the copy is called, as an instruction the processor lacks would end the
  // program. SkipWithError does not leave the function, hence the return.
  if (!available) {
    state.SkipWithError("this processor lacks the form");
    return;
  }
  const auto pixels = KeyedScene();
  auto source = platform::NewSurface(kWidth, kHeight);
  auto target = platform::NewSurface(kWidth, kHeight);
  bench::FillSurface(*source, pixels);
  bench::FillSurface(*target, bench::OpaqueScene(kWidth, kHeight));
  for (auto _ : state) {
    // Called directly, without BltFast, so neither a key flag nor a rectangle is involved. Both
    // pitches are passed in pixels, not bytes.
    copy(target->pixels.data(), target->pitch / 2, source->pixels.data(), source->pitch / 2, kWidth,
         kHeight);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 2);
}
void BM_CopyKeyedSse2(benchmark::State& state) {
  // SSE2 belongs to every x86-64 processor, so there is nothing to ask.
  CopyKeyedForm(state, platform::CopyRowsKeyedSse2, true);
}
BENCHMARK(BM_CopyKeyedSse2);
void BM_CopyKeyedAvx2(benchmark::State& state) {
  CopyKeyedForm(state, platform::CopyRowsKeyedAvx2, platform::CpuHasAvx2());
}
BENCHMARK(BM_CopyKeyedAvx2);
void BM_CopyKeyedAvx512(benchmark::State& state) {
  CopyKeyedForm(state, platform::CopyRowsKeyedAvx512, platform::CpuHasAvx512BwVl());
}
BENCHMARK(BM_CopyKeyedAvx512);

void BM_CopyKeyed_SDL(benchmark::State& state) {
  const auto pixels = KeyedScene();
  SDL_Surface* source = bench::MakeSdlSurface(kWidth, kHeight, pixels);
  SDL_Surface* target = bench::MakeSdlSurface(kWidth, kHeight, bench::OpaqueScene(kWidth, kHeight));
  // The key is a raw value in the surface's own format, and in RGB565 black is 0.
  SDL_SetColorKey(source, SDL_TRUE, 0);
  for (auto _ : state) {
    SDL_Rect from{0, 0, kWidth, kHeight}, to{0, 0, kWidth, kHeight};
    benchmark::DoNotOptimize(SDL_BlitSurface(source, &from, target, &to));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 2);
  // The cast drops the fraction, so a share of 0.537 would read 53%.
  state.SetLabel(std::to_string(static_cast<int>(bench::TransparentShare(pixels) * 100)) +
                 "% transparent");
  SDL_FreeSurface(source);
  SDL_FreeSurface(target);
}
BENCHMARK(BM_CopyKeyed_SDL);

}  // namespace
