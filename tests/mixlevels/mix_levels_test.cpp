// The recorded mix's measurement: what counts as clipped, peak and RMS per
// second, and the files it refuses before reading past them.
#include "tools/mixlevels/mix_levels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "tests/audio/audio_fixture.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// A RIFF WAVE file of 16-bit samples; `claimed` overrides the data size.
std::string Wave(uint32_t rate, uint16_t channels, uint16_t bits,
                 const std::vector<int16_t>& samples, int64_t claimed = -1) {
  std::vector<uint8_t> data;
  for (const int16_t s : samples) {
    // Low byte first, as WAVE stores samples: -32767 is 0x8001 and goes in as 01 80.
    data.push_back(static_cast<uint8_t>(s));
    data.push_back(static_cast<uint8_t>(static_cast<uint16_t>(s) >> 8));
  }
  // The channels and bits go only into the format chunk. The data stay two bytes a sample whatever
  // they say, so the 8-bit case rests on what the header claims.
  const std::vector<uint8_t> bytes =
      audio_testing::RiffBytes({{"fmt ", audio_testing::FormatChunkBytes(1, channels, rate, bits)},
                                {"data", data, claimed}});
  return std::string(bytes.begin(), bytes.end());
}

class MixLevelsTest : public ::testing::Test {
 protected:
  void SetUp() override { dir = testing_support::MakeScratchFolder("mixlevels"); }
  void TearDown() override { fs::remove_all(dir); }
  // Each call overwrites the same mix.wav. The stream is a temporary, closed at the end of its
  // statement, so the bytes are written out before the path is returned.
  std::string Write(const std::string& bytes) {
    const fs::path path = dir / "mix.wav";
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  fs::path dir;
};

TEST_F(MixLevelsTest, CountsTheClampsEndsAndMeasuresEachSecond) {
  // Two samples a second, stereo: four samples in the first second, two in
  // the second.
  mixlevels::MixLevels levels;
  std::string error;
  ASSERT_TRUE(mixlevels::MeasureMix(Write(Wave(2, 2, 16, {32767, -32768, 0, 16384, -32767, 8192})),
                                    levels, error))
      << error;
  ASSERT_EQ(levels.seconds.size(), 2u);
  EXPECT_EQ(levels.seconds[0].clipped, 2u);
  // The peak is a magnitude: -32768 gives 32768, one more than int16_t can hold, which is full
  // scale and so 0 dB.
  EXPECT_EQ(levels.seconds[0].peak, 32768);
  EXPECT_NEAR(levels.seconds[0].PeakDbfs(), 0.0, 1e-9);
  EXPECT_EQ(levels.seconds[1].clipped, 0u) << "-32767 is not at the clamp";
  EXPECT_EQ(levels.seconds[1].samples, 2u);
  EXPECT_EQ(levels.whole.clipped, 2u);
  EXPECT_EQ(levels.whole.samples, 6u);
  // RMS of 16384 and 0 ... against full scale.
  const double squares = 32767.0 * 32767 + 32768.0 * 32768 + 16384.0 * 16384;
  // The zero sample counts in the mean, hence 4 and not 3: the root is about 24576, three quarters
  // of full scale or -2.5 dB.
  EXPECT_NEAR(levels.seconds[0].RmsDbfs(), 20 * std::log10(std::sqrt(squares / 4) / 32768), 1e-9);
  EXPECT_NEAR(levels.seconds[1].PeakDbfs(), 20 * std::log10(32767.0 / 32768), 1e-9);
}

TEST_F(MixLevelsTest, RefusesFilesItCannotMeasure) {
  // The format chunk's body starts at byte 20, after 12 bytes of RIFF header and 8 of chunk
  // header, so a cut at 30 lands inside it.
  const std::string good = Wave(44100, 2, 16, {1, 2, 3, 4});
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"not RIFF", "RIFX" + good.substr(4)},
      {"cut in the format chunk", good.substr(0, 30)},
      {"8-bit", Wave(11025, 1, 8, {1, 2})},
      {"no channels", Wave(44100, 0, 16, {1, 2})},
      {"data longer than the file", Wave(44100, 2, 16, {1, 2}, 0xffffffff)},
      {"data cut short", good.substr(0, good.size() - 2)},
      {"no data chunk", good.substr(0, 36)},
  };
  for (const auto& c : cases) {
    // Fresh for each case, so a message left by an earlier file cannot pass for this one's.
    mixlevels::MixLevels levels;
    std::string error;
    EXPECT_FALSE(mixlevels::MeasureMix(Write(c.bytes), levels, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

}  // namespace
