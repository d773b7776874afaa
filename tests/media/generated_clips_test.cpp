// The clips tarvola-assets writes play back as the opening expects: their
// sizes, lengths and sound, and the fades in and out of black.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/media/media_decoder.h"

namespace {

// One clip to play: its path below the data folder and the picture size and length it must have.
struct ClipCase {
  const char* file;
  int width, height;
  int64_t durationMs;
};

// Mean brightness of RGB565 pixels. Green has six bits and is halved to weigh like the five-bit
// red and blue: black gives 0, white 31 + 31.5 + 31 = 93.5. pixels must not be empty.
double MeanLevel(const std::vector<uint16_t>& pixels) {
  double sum = 0;
  for (uint16_t p : pixels) sum += (p >> 11) + ((p >> 5) & 63) / 2.0 + (p & 31);
  return sum / pixels.size();
}

TEST(GeneratedClips, PlayBackWithTheirSizesLengthsAndSound) {
  for (const ClipCase c : {ClipCase{"common/logo.act", 640, 480, 12000},
                           ClipCase{"stn001/opening.act", 640, 360, 30000}}) {
    const std::string path = std::string(TARVOLA_DATA_DIR) + "/" + c.file;
    // Skipping leaves the whole test, so a missing first clip also skips the second.
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "content not generated: " << path;
    std::string error;
    auto decoder = platform::OpenMediaDecoder(path, 22050, error);
    ASSERT_TRUE(decoder) << c.file << ": " << error;
    const platform::MediaInfo& info = platform::DecoderInfo(*decoder);
    EXPECT_EQ(info.width, c.width) << c.file;
    EXPECT_EQ(info.height, c.height) << c.file;
    EXPECT_TRUE(info.hasAudio) << c.file;
    EXPECT_NEAR(static_cast<double>(info.durationMs), c.durationMs, 200.0) << c.file;

    std::vector<uint16_t> pixels;
    std::vector<int16_t> sound, chunk;
    double firstLevel = -1, middleLevel = 0, lastLevel = 0;
    for (int64_t ms = 0; ms <= c.durationMs; ms += 250) {
      platform::DecodeAhead(*decoder, ms, 250);
      platform::TakeSound(*decoder, chunk);
      sound.insert(sound.end(), chunk.begin(), chunk.end());
      // False means no new picture, so the levels keep the last one delivered. If none ever came,
      // middleLevel would stay 0 and fail its check.
      if (platform::TakePicture(*decoder, ms, c.width, c.height, pixels)) {
        const double level = MeanLevel(pixels);
        if (firstLevel < 0) firstLevel = level;
        // Half of each length, 6000 and 15000, is a multiple of the 250 ms step, so the loop meets
        // it exactly. A new clip's length must keep to this.
        if (ms == c.durationMs / 2) middleLevel = level;
        lastLevel = level;
      }
    }
    EXPECT_LT(firstLevel, 2.0) << c.file << " starts from black";
    EXPECT_LT(lastLevel, 2.0) << c.file << " ends in black";
    EXPECT_GT(middleLevel, 3.0) << c.file << " shows something between";
    // Samples are interleaved stereo: 12 s at 22050 Hz is 529200 values, and 529200 / 2 / 22050 *
    // 1000 = 12000 ms.
    EXPECT_NEAR(sound.size() / 2.0 / 22050.0 * 1000.0, c.durationMs, 300.0) << c.file;
    int peak = 0;
    for (int16_t s : sound) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 16000) << c.file;
  }
}

}  // namespace
