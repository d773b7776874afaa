// The talk box's text: its name and three Korean lines drawn into the back
// buffer with DrawString, beside memcpy of the glyph cells they cover (16
// rows of 16 or 8 pixels each), the floor of what the drawing writes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench/bench_content.h"
#include "bench/bench_display.h"
#include "bench/talk_box_text.h"
#include "engine/display/display.h"
#include "engine/text/draw_string.h"

namespace {

int64_t CellBytes(const std::vector<bench::GlyphCellPlace>& cells) {
  int64_t bytes = 0;
  for (const auto& cell : cells) bytes += cell.width * 16 * 2;
  return bytes;
}

void BM_TalkBoxText(benchmark::State& state) {
  WindowHandle window = bench::UseBenchDisplay();
  if (!window || !bench::LoadBenchStage()) {
    state.SkipWithError("the headless display or its fonts did not start");
    return;
  }
  bench::FillSurface(*display.backSurface, bench::OpaqueScene(640, 480));
  const auto strings = bench::FullestTalkBox();
  for (auto _ : state) {
    for (const auto& s : strings)
      DrawString(window, s.x, s.y, s.text, s.colour, 0, display.backSurface);
    benchmark::ClobberMemory();
  }
  const auto cells = bench::CellsOf(strings);
  state.SetBytesProcessed(state.iterations() * CellBytes(cells));
  state.counters["cells"] = static_cast<double>(cells.size());
}
BENCHMARK(BM_TalkBoxText);

void BM_TalkBoxText_Memcpy(benchmark::State& state) {
  const auto cells = bench::CellsOf(bench::FullestTalkBox());
  const auto source = platform::NewSurface(640, 480);
  const auto target = platform::NewSurface(640, 480);
  bench::FillSurface(*source, bench::OpaqueScene(640, 480));
  const size_t pitch = static_cast<size_t>(source->pitch / 2);
  for (auto _ : state) {
    for (const auto& cell : cells) {
      for (int row = 0; row < 16; ++row) {
        const size_t at = static_cast<size_t>(cell.y + row) * pitch + static_cast<size_t>(cell.x);
        // Sizes the compiler knows, so each row is a pair of vector moves.
        if (cell.width == 16)
          std::memcpy(target->pixels.data() + at, source->pixels.data() + at, 32);
        else
          std::memcpy(target->pixels.data() + at, source->pixels.data() + at, 16);
      }
    }
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * CellBytes(cells));
  state.counters["cells"] = static_cast<double>(cells.size());
}
BENCHMARK(BM_TalkBoxText_Memcpy);

}  // namespace
