// The mastering of the generated sound: the loudest moment of a fight (the
// combat music, five shots fired four frames apart, an explosion and the
// alarm at once) stays under full scale at the default effects volume, and a
// shot stands out against the combat music as it was composed to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/audio/stream/wave_file.h"

namespace {

// The file's samples as the mixer reads them (8-bit PCM is unsigned),
// channels interleaved.
std::vector<int32_t> Samples(const std::string& name) {
  std::vector<uint8_t> data;
  std::unique_ptr<WaveFormat> format;
  EXPECT_EQ(LoadWave(std::string(TARVOLA_DATA_DIR) + "/" + name, data, format), kWaveOk) << name;
  std::vector<int32_t> samples;
  if (!format) return samples;
  if (WavePcmFormat(*format).bitsPerSample == 8) {
    for (const uint8_t b : data) samples.push_back((int32_t{b} - 128) << 8);
  } else {
    for (size_t i = 0; i + 1 < data.size(); i += 2) {
      samples.push_back(static_cast<int16_t>(data[i] | data[i + 1] << 8));
    }
  }
  return samples;
}

int32_t Peak(const std::vector<int32_t>& samples) {
  int32_t peak = 0;
  for (const int32_t s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

double RmsDb(const std::vector<int32_t>& samples) {
  double sum = 0;
  for (const int32_t s : samples) sum += static_cast<double>(s) * s;
  return 10 * std::log10(sum / static_cast<double>(samples.size()) / (32768.0 * 32768.0));
}

class GeneratedMixTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(std::string(TARVOLA_DATA_DIR) + "/common/shot.sfx")) {
      GTEST_SKIP() << "content not built";
    }
  }
};

TEST_F(GeneratedMixTest, TheLoudestMomentOfAFightStaysUnderFullScaleAtTheDefaultVolume) {
  const auto music = Samples("stn101/bgm02.bgm");
  const auto shot = Samples("common/shot.sfx");
  const auto bomb = Samples("common/bomb.sfx");
  const auto alarm = Samples("common/warning.snd");
  ASSERT_FALSE(music.empty() || shot.empty() || bomb.empty() || alarm.empty());
  // Effects at 11025 Hz; four frames at 60 frames a second are 735 samples.
  constexpr size_t kFourFrames = 735;
  int32_t effectsPeak = 0;
  for (size_t bombAt = 0; bombAt < kFourFrames; bombAt += 35) {
    std::vector<int32_t> sum(std::max(bomb.size() + bombAt, alarm.size()) + 5 * kFourFrames, 0);
    for (size_t copy = 0; copy < 5; ++copy) {
      for (size_t i = 0; i < shot.size(); ++i) sum[copy * kFourFrames + i] += shot[i];
    }
    for (size_t i = 0; i < bomb.size(); ++i) sum[bombAt + i] += bomb[i];
    for (size_t i = 0; i < alarm.size(); ++i) sum[i] += alarm[i];
    effectsPeak = std::max(effectsPeak, Peak(sum));
  }
  // Volume 300 is 10 dB down; the music's loudest sample is taken to meet
  // the effects' loudest one.
  const double worst = Peak(music) + effectsPeak * std::pow(10.0, -10.0 / 20);
  EXPECT_LT(20 * std::log10(worst / 32768), -1.0);
}

TEST_F(GeneratedMixTest, AShotStandsOutAgainstTheCombatMusicAsComposed) {
  // Composed, and as the unmastered sounds played: the shot 3.1 dB over the
  // music, RMS against RMS, both at full volume.
  const double difference = RmsDb(Samples("common/shot.sfx")) - RmsDb(Samples("stn101/bgm02.bgm"));
  EXPECT_NEAR(difference, 3.1, 1.0);
}

}  // namespace
