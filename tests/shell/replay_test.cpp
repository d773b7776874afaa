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

namespace scripted_waits {

// A Wait line ends the wait that begins at its first poll at its last one,
// sooner or later than the wait's clock would; a line whose start is no
// wait's start changes nothing. The logo clip's wait is the run's first: it
// begins at 0.1.0 and runs 12 s (720 frames) by its clock.
struct WaitCase {
  const char* name;
  const char* script;
  int64_t prologue;  // the frame the prologue starts at
  int64_t msBelow;   // the virtual clock when the wait ends is below this (0: no bound)
};

class ScriptedWait : public shell_test::ProgramRun,
                     public ::testing::WithParamInterface<WaitCase> {};
void PrintTo(const WaitCase& c, std::ostream* out) { *out << c.name; }

TEST_P(ScriptedWait, EndsTheWaitWhereTheLineSays) {
  const WaitCase& c = GetParam();
  ASSERT_EQ(Run("--max-frames 900", c.script), 0) << err;
  const int wait = Find("wait");
  ASSERT_GE(wait, 0);
  EXPECT_EQ(trace[wait].frame, c.prologue);
  if (c.msBelow > 0) {
    EXPECT_LT(trace[wait].Number("ms"), c.msBelow) << "ended by its clock";
  }
  EXPECT_NE(trace[wait].text.find("\"us\":12000000,\"cut\":false"), std::string::npos)
      << trace[wait].text;
  const int prologue = Find("screen", "\"screen\":\"prologue\"");
  ASSERT_GE(prologue, 0);
  EXPECT_EQ(trace[prologue].frame, c.prologue);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptedWait,
    ::testing::Values(WaitCase{"Sooner", "0.1.0-50.0.3 Wait\n", 50, 1000},
                      // Past the clip's own end: the last picture is shown on.
                      WaitCase{"Later", "0.1.0-800.0.2 Wait\n", 800, 0},
                      WaitCase{"SameFrameAtAPoll", "0.1.0-0.1.40 Wait\n", 0, 100},
                      WaitCase{"NoWaitBeginsThere", "0.2.0-50.0.3 Wait\n", 719, 0},
                      WaitCase{"NoLine", "", 719, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace scripted_waits
