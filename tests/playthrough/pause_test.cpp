// The pause in a fight, run by the real program: P in the elevator hall,
// ten seconds of stills, P again. The run goes on as if there had been no
// pause: the same trace (the pause's own events aside, clock fields
// included), the same pictures at the same frames and the same sound.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/playthrough/to_the_hall.h"

namespace {

namespace fs = std::filesystem;
using shell_test::ScriptLine;

class PauseRun : public playthrough_test::HallRun,
                 public ::testing::WithParamInterface<const char*> {
 protected:
  std::vector<std::string> TraceWithout(const std::string& event) const {
    std::vector<std::string> lines;
    for (const auto& line : trace) {
      if (line.event != event) lines.push_back(line.text);
    }
    return lines;
  }
};

TEST_P(PauseRun, TenSecondsOfPauseInAFightChangeNothingButThePauseEvents) {
  const std::string program = GetParam();
  if (!shell_test::ProgramBuilt(program)) GTEST_SKIP() << program << " is not built";
  int64_t hall = 0;
  const std::string toHall = ToTheElevatorHall("", hall, program);
  ASSERT_GT(hall, 0) << err;
  // Into the fight: walk right, crouch and fire low now and then.
  const std::string fight = toHall + ScriptLine(hall + 1, hall + 260, "Right") +
                            ScriptLine(hall + 261, hall + 320, "Down+Ctrl") +
                            ScriptLine(hall + 321, hall + 480, "Right");
  const int64_t at = hall + 300;  // under fire, the music playing
  const std::string frames =
      std::to_string(at) + "," + std::to_string(at + 1) + "," + std::to_string(hall + 470);
  const std::string args = "--max-frames " + std::to_string(hall + 480) + " --snap " + frames +
                           " --audio-out " + (dir / "sound.wav").string();
  char still[32];
  std::snprintf(still, sizeof still, "pause-%06lld.png", static_cast<long long>(at));

  ASSERT_EQ(Run(args, fight, program), 0) << err;
  const std::vector<std::string> plain = TraceWithout("pause");
  ASSERT_TRUE(All("pause").empty());
  const std::string plainSound = ReadFile(dir / "sound.wav");
  ASSERT_GT(plainSound.size(), 44u);
  EXPECT_FALSE(fs::exists(dir / "snaps" / still));

  // P at the frame's first poll; 600 stills (10 s at 60 a second) later, P again.
  const std::string p = std::to_string(at);
  ASSERT_EQ(Run(args, fight + p + ".0.0 P\n" + p + ".1.600 P\n", program), 0) << err;
  const auto pauses = All("pause");
  ASSERT_EQ(pauses.size(), 2u);
  EXPECT_EQ(pauses[0].Field("op"), "on");
  EXPECT_EQ(pauses[0].Field("reason"), "key");
  EXPECT_EQ(pauses[0].frame, at);
  EXPECT_EQ(pauses[1].Field("op"), "off");
  EXPECT_EQ(pauses[1].frame, at);
  EXPECT_EQ(pauses[1].Number("stills"), 600);
  // Energy, enemies and the frame numbers show in the trace's snapshots of
  // the frames after the pause; the music in the sound.
  EXPECT_EQ(TraceWithout("pause"), plain);
  EXPECT_EQ(ReadFile(dir / "sound.wav"), plainSound) << "the music went on from where it was";
  EXPECT_TRUE(fs::exists(dir / "snaps" / still));
}

INSTANTIATE_TEST_SUITE_P(Programs, PauseRun, ::testing::Values("tarvola", "tarvola-stream"),
                         [](const auto& info) { return shell_test::ProgramTestName(info.param); });

}  // namespace
