// What a scripted poll costs the headless back end: a long recording (one
// press every few frames, some inside waits) read at every pass of a wait.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/platform/headless/input_script.h"

namespace {

platform::InputScript LongRecording(int presses) {
  std::string text;
  for (int i = 0; i < presses; ++i) {
    const std::string frame = std::to_string(10 * i);
    text += frame + "-" + std::to_string(10 * i + 3) + " Right\n";
    text += frame + ".1.40-" + frame + ".1.90 Space\n";
  }
  platform::InputScript script;
  std::string error;
  platform::ParseInputScript(text, script, error);
  return script;
}

// Polls of one frame's wait, frame after frame through the recording.
void BM_ScriptPollsInAWait(benchmark::State& state) {
  const platform::InputScript script = LongRecording(static_cast<int>(state.range(0)));
  platform::ScriptCursor cursor;
  platform::ScriptKeys keys;
  uint64_t frame = 0;
  uint32_t poll = 0;
  for (auto _ : state) {
    if (++poll > 100) {
      poll = 0;
      frame = (frame + 1) % (10 * static_cast<uint64_t>(state.range(0)));
    }
    benchmark::DoNotOptimize(
        platform::ReadScriptAt(script, cursor, {frame, poll == 0 ? 0u : 1u, poll}, keys));
  }
}
BENCHMARK(BM_ScriptPollsInAWait)->Arg(100)->Arg(5000);

}  // namespace
