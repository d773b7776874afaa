// --record: a run's input written as a script and replayed with --input to
// the same trace, including presses that end inside waits.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/shell/program_run.h"

namespace {

namespace fs = std::filesystem;

// Into the hotel (its lobby starts at frame 61): through the conversation,
// right with Space held past the wallet (whose find picture holds for a
// fixed second, then a skippable four, both in frame 293), then left to
// the taxi stop.
std::string Hotel(const std::string& walkRight) {
  std::string script = "0-2 Esc+Space\n30 Space\n60 Enter\n";
  for (int press = 0; press < 10; ++press) script += std::to_string(71 + 10 * press) + " Space\n";
  return script + walkRight + "431-900 Left\n";
}

struct ReplayCase {
  const char* name;
  const char* program;
  std::string script;
  int maxFrames;
  const char* wait;  // a wait line the first run must show ("" for none)
};

void PrintTo(const ReplayCase& c, std::ostream* out) { *out << c.name; }

class RecordedRun : public shell_test::ProgramRun,
                    public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(RecordedRun, ReplaysToTheSameTrace) {
  const ReplayCase& c = GetParam();
  if (!shell_test::ProgramBuilt(c.program)) GTEST_SKIP() << c.program;
  const fs::path recording = dir / "recording.txt";
  ASSERT_EQ(Run("--max-frames " + std::to_string(c.maxFrames) + " --record " + recording.string(),
                c.script, c.program),
            0)
      << err;
  if (*c.wait) {
    ASSERT_GE(Find("wait", c.wait), 0) << c.wait;
  }
  const std::string first = ReadFile(dir / "trace.jsonl");
  const std::string script = ReadFile(recording);
  // Another configuration folder: the run starts from the same defaults.
  fs::remove_all(dir / "config");
  ASSERT_EQ(Run("--max-frames " + std::to_string(c.maxFrames), script, c.program), 0) << err;
  EXPECT_EQ(ReadFile(dir / "trace.jsonl"), first) << "recording:\n" << script;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RecordedRun,
    ::testing::Values(ReplayCase{"MenusToOptions", "tarvola",
                                 "0-2 Esc+Space\n30 Space\n40 Down\n50 Down\n60-61 Enter\n100 Up\n",
                                 200, ""},
                      ReplayCase{"StreamMenus", "tarvola-stream",
                                 "0-400 Esc\n420 Space\n460 Down\n470 Enter\n", 600, ""},
                      ReplayCase{"HotelHoldCutBySpaceHeldIntoIt", "tarvola",
                                 Hotel("171-421 Right+Space\n"), 1100,
                                 "\"kind\":\"skippable\",\"us\":4000000,\"cut\":true"},
                      // Let go in the fixed second: the four seconds run out.
                      ReplayCase{"HotelSpaceLetGoInTheFixedWait", "tarvola",
                                 Hotel("171-293.1.500 Right+Space\n294-421 Right+Space\n"), 1100,
                                 "\"kind\":\"skippable\",\"us\":4000000,\"cut\":false"},
                      // Pressed one and a half seconds into the skippable hold.
                      ReplayCase{"HotelSpacePressedInsideTheHold", "tarvola",
                                 Hotel("171-293.1.500 Right+Space\n293.3.1500-293.3.1510 Space\n"
                                       "294-421 Right+Space\n"),
                                 1100, "\"kind\":\"skippable\",\"us\":4000000,\"cut\":true"},
                      ReplayCase{"ClosedInsideAWait", "tarvola",
                                 Hotel("171-421 Right+Space\n") + "293.1.20 Close\n", 1100,
                                 "\"kind\":\"fixed\""}),
    [](const auto& info) { return std::string(info.param.name); });

class Recording : public shell_test::ProgramRun {};

TEST_F(Recording, ThatCannotBeWrittenEndsTheRunWithOneLine) {
  EXPECT_EQ(Run("--max-frames 5 --record " + (dir / "missing" / "r.txt").string(), "0 Space\n"), 1);
  EXPECT_NE(err.find("cannot write the recording"), std::string::npos) << err;
}

}  // namespace
