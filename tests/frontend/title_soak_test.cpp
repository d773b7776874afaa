// The title left alone replays the opening (logo, prologue, opening clip)
// every few thousand frames, for as long as nobody presses a key. What the
// process holds must not grow from one replay to the next.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/display/display.h"
#include "engine/platform/content_path.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/platform/messages.h"
#include "game/frontend/config.h"
#include "game/shell/run_game.h"
#include "game/variant/build_variant.h"
#include "tests/support/process_status.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

struct Sample {
  uint64_t frame;
  int64_t residentKb;
  int descriptors;
};

// Looks at the process every 250 frames and ends the program at endAtFrame.
struct SamplingBackend : platform::HeadlessBackend {
  uint64_t endAtFrame = 0;
  std::vector<Sample> samples;
  void PresentFrame(const uint16_t* pixels, int pitchBytes) override {
    HeadlessBackend::PresentFrame(pixels, pitchBytes);
    const uint64_t frame = platform::FrameCount();
    if (frame % 250 == 0) {
      samples.push_back(
          {frame, testing_support::ResidentKilobytes(), testing_support::OpenDescriptors()});
    }
    if (frame >= endAtFrame) platform::RequestProgramEnd();
  }
};

TEST(TitleSoak, TheTitleLeftAloneHoldsNoMoreMemoryOrFilesReplayAfterReplay) {
  // TARVOLA_SOAK_FRAMES=60000 for a longer measurement.
  const uint64_t frames = static_cast<uint64_t>(testing_support::SoakFrames(30000));
  const std::string dir = testing_support::MakeScratchFolder("soak");
  SamplingBackend backend;
  backend.endAtFrame = frames;
  platform::StartWith(&backend, platform::RunOptions{});
  ResetDisplayState();
  platform::SetContentDir(TARVOLA_DATA_DIR);
  SetConfigFolder(dir);
  waitConfig.clock = buildVariant.waitClock;
  EXPECT_EQ(RunGame(nullptr), 0);
  ResetDisplayState();
  platform::ResetMessages();
  SetConfigFolder("");
  fs::remove_all(dir);
  ASSERT_GE(platform::FrameCount(), frames);

  // The opening comes round about every 5,600 frames: each quarter of the
  // run holds a whole round. After the first quarter (warm-up), the highest
  // figure of the second quarter against the highest of the last.
  auto highest = [&](uint64_t from, uint64_t to) {
    Sample high{0, 0, 0};
    for (const Sample& s : backend.samples) {
      if (s.frame < from || s.frame >= to) continue;
      high.residentKb = std::max(high.residentKb, s.residentKb);
      high.descriptors = std::max(high.descriptors, s.descriptors);
    }
    return high;
  };
  const Sample warm = highest(frames / 4, frames / 2);
  const Sample last = highest(frames * 3 / 4, frames + 1);
  std::printf(
      "title soak: %llu frames; resident %lld kB after warm-up, %lld kB at the end; open "
      "files %d, then %d\n",
      static_cast<unsigned long long>(frames), static_cast<long long>(warm.residentKb),
      static_cast<long long>(last.residentKb), warm.descriptors, last.descriptors);
  EXPECT_LE(last.residentKb - warm.residentKb, 2048);
  EXPECT_EQ(last.descriptors, warm.descriptors);
}

}  // namespace
