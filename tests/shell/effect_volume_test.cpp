// Both game programs: the options' effects volume is what a player hears.
// A menu move recorded at each level, less the same run without the move
// (the mix is a plain sum, so what is left is the move's sound alone), peaks
// level x 10 - 4000 hundredths of a decibel below full volume, also after
// the level was changed on the options page.
#include <cmath>
#include <filesystem>

#include "tests/shell/program_run.h"
#include "tools/mixlevels/mix_levels.h"

namespace shell_test {
namespace {

struct Program {
  const char* name;
  const char* toTheMenu;  // through the openings; the top menu starts at `menu`
  int64_t menu;
};
void PrintTo(const Program& p, std::ostream* os) { *os << p.name; }

constexpr Program kPrograms[] = {
    {"tarvola", "0-3 Space\n4-6 Esc\n7 Space\n9 Space\n", 9},
    {"tarvola-stream", "0-2 Space\n45-60 Esc\n100 Space\n110 Space\n", 110},
};

class EffectVolume : public ProgramRun, public ::testing::WithParamInterface<Program> {
 protected:
  void SetUp() override {
    ProgramRun::SetUp();
    if (!ProgramBuilt(GetParam().name)) GTEST_SKIP() << GetParam().name << " is not built";
  }
  // The run's recording as 16-bit samples, the configuration given first.
  std::vector<int16_t> Record(int32_t volume, const std::string& script, int64_t frames) {
    std::filesystem::remove_all(configDir);
    WriteConfig(volume, 200, 0);
    const auto wav = dir / "mix.wav";
    EXPECT_EQ(Run("--max-frames " + std::to_string(frames) + " --audio-out " + wav.string(), script,
                  GetParam().name),
              0)
        << err;
    uint32_t rate = 0;
    uint16_t channels = 0;
    std::vector<int16_t> samples;
    std::string error;
    EXPECT_TRUE(mixlevels::ReadPcm16(wav.string(), rate, channels, samples, error)) << error;
    EXPECT_EQ(rate, 44100u);
    EXPECT_EQ(channels, 2u);
    return samples;
  }
  // The peak of `with` less `without` over the 60 ms after the frame.
  static int32_t PeakAfter(const std::vector<int16_t>& with, const std::vector<int16_t>& without,
                           int64_t frame) {
    const size_t from = static_cast<size_t>(frame) * 44100 / 60 * 2;
    int32_t peak = 0;
    for (size_t i = from; i < from + 2 * 2646 && i < with.size() && i < without.size(); ++i) {
      peak = std::max(peak, std::abs(int32_t{with[i]} - int32_t{without[i]}));
    }
    return peak;
  }
};

TEST_P(EffectVolume, AMenuMoveSoundsAtTheConfiguredLevel) {
  const Program p = GetParam();
  const int64_t move = p.menu + 10;
  const std::string quiet = p.toTheMenu;
  const std::string moved = quiet + ScriptLine(move, "Down");
  const int64_t frames = move + 20;
  const auto full = Record(400, moved, frames);
  const int32_t fullPeak = PeakAfter(full, Record(400, quiet, frames), move);
  ASSERT_GT(fullPeak, 8000) << "the move sound is in the recording";
  for (const int32_t level : {300, 100, 0}) {
    const int32_t peak =
        PeakAfter(Record(level, moved, frames), Record(level, quiet, frames), move);
    const double db = 20 * std::log10(static_cast<double>(peak) / fullPeak);
    EXPECT_NEAR(db, (level - 400) / 10.0, 0.3) << level;
  }
}

TEST_P(EffectVolume, ALevelSetOnTheOptionsPageHoldsForTheMenuAfterIt) {
  const Program p = GetParam();
  const int64_t m = p.menu;
  // To the options page, the volume from 400 down to 200 (20 steps), back
  // to the menu, let go, and a move there.
  const std::string toOptions = std::string(p.toTheMenu) + ScriptLine(m + 10, "Down") +
                                ScriptLine(m + 15, "Down") + ScriptLine(m + 20, "Enter");
  const std::string back = std::to_string(m + 30) + "-" + std::to_string(m + 49) + " Left\n" +
                           ScriptLine(m + 60, "Down") + ScriptLine(m + 62, "Down") +
                           ScriptLine(m + 64, "Down") + ScriptLine(m + 70, "Enter");
  const int64_t move = m + 90;
  const int64_t frames = move + 20;
  const auto quiet = Record(400, toOptions + back, frames);
  const auto moved = Record(400, toOptions + back + ScriptLine(move, "Up"), frames);
  EXPECT_EQ(ConfigBytes(), ConfigFile(200, 200, 0));
  const int32_t peak = PeakAfter(moved, quiet, move);
  const int32_t fullPeak =
      PeakAfter(Record(400, std::string(p.toTheMenu) + ScriptLine(m + 10, "Down"), m + 30),
                Record(400, p.toTheMenu, m + 30), m + 10);
  ASSERT_GT(fullPeak, 0);
  EXPECT_NEAR(20 * std::log10(static_cast<double>(peak) / fullPeak), -20.0, 0.3);
}

std::string Name(const ::testing::TestParamInfo<Program>& info) {
  return ProgramTestName(info.param.name);
}

INSTANTIATE_TEST_SUITE_P(Programs, EffectVolume, ::testing::ValuesIn(kPrograms), Name);

}  // namespace
}  // namespace shell_test
