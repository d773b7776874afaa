// The pause in a fight, run by the real program: P in the elevator hall,
// ten seconds of stills, P again. The run goes on as if there had been no
// pause: the same trace (the pause's own events aside, clock fields
// included), the same pictures at the same frames and the same sound.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/shell/program_run.h"

namespace {

namespace fs = std::filesystem;
using shell_test::ScriptLine;

class PauseRun : public shell_test::ProgramRun {
 protected:
  // A new game walked through the hotel to the taxi: the script, and the
  // frame the elevator hall starts at (the trace's scene 4).
  std::string ToTheElevatorHall(int64_t& hall) {
    Run("--max-frames 3000", "0-3000 Space\n");
    const int menu = Find("screen", "\"screen\":\"top menu\"");
    EXPECT_GE(menu, 0) << err;
    if (menu < 0) return "";
    const int64_t m = trace[menu].frame;
    const std::string newGame = ScriptLine(0, m, "Space") + ScriptLine(m + 10, m + 10, "Enter");
    Run("--max-frames " + std::to_string(m + 400), newGame);
    const int lobby = Find("scene", "\"scene\":1");
    EXPECT_GE(lobby, 0) << err;
    if (lobby < 0) return "";
    const int64_t s1 = trace[lobby].frame;
    std::string hotel;
    for (int press = 0; press < 10; ++press) hotel += ScriptLine(s1 + 10 + 10 * press, "Space");
    hotel += ScriptLine(s1 + 110, s1 + 360, "Right+Space");
    hotel += ScriptLine(s1 + 370, s1 + 3000, "Left");
    Run("--max-frames " + std::to_string(s1 + 3000), newGame + hotel);
    const int elevator = Find("scene", "\"scene\":4");
    EXPECT_GE(elevator, 0) << err;
    if (elevator < 0) return "";
    hall = trace[elevator].frame;
    std::string script = newGame;
    // The walk left ends before the hall, so that only the fight's keys reach it.
    for (int press = 0; press < 10; ++press) script += ScriptLine(s1 + 10 + 10 * press, "Space");
    script += ScriptLine(s1 + 110, s1 + 360, "Right+Space");
    script += ScriptLine(s1 + 370, hall - 1, "Left");
    return script;
  }

  std::vector<std::string> TraceWithout(const std::string& event) const {
    std::vector<std::string> lines;
    for (const auto& line : trace) {
      if (line.event != event) lines.push_back(line.text);
    }
    return lines;
  }
};

TEST_F(PauseRun, TenSecondsOfPauseInAFightChangeNothingButThePauseEvents) {
  int64_t hall = 0;
  const std::string toHall = ToTheElevatorHall(hall);
  ASSERT_GT(hall, 0);
  // Into the fight: walk right, crouch and fire low now and then.
  const std::string fight = toHall + ScriptLine(hall + 1, hall + 260, "Right") +
                            ScriptLine(hall + 261, hall + 320, "Down+Ctrl") +
                            ScriptLine(hall + 321, hall + 480, "Right");
  const int64_t at = hall + 300;  // under fire, the music playing
  const std::string frames =
      std::to_string(at) + "," + std::to_string(at + 1) + "," + std::to_string(hall + 470);
  const std::string args = "--max-frames " + std::to_string(hall + 480) + " --snap " + frames +
                           " --audio-out " + (dir / "sound.wav").string();

  ASSERT_EQ(Run(args, fight), 0) << err;
  const std::vector<std::string> plain = TraceWithout("pause");
  ASSERT_TRUE(All("pause").empty());
  const std::string plainSound = ReadFile(dir / "sound.wav");
  ASSERT_GT(plainSound.size(), 44u);
  EXPECT_FALSE(fs::exists(
      dir / "snaps" /
      ("pause-" + std::string(6 - std::to_string(at).size(), '0') + std::to_string(at) + ".png")));

  // P at the frame's first poll; 600 stills (10 s at 60 a second) later, P again.
  const std::string p = std::to_string(at);
  ASSERT_EQ(Run(args, fight + p + ".0.0 P\n" + p + ".1.600 P\n"), 0) << err;
  const auto pauses = All("pause");
  ASSERT_EQ(pauses.size(), 2u);
  EXPECT_EQ(pauses[0].Field("op"), "on");
  EXPECT_EQ(pauses[0].Field("reason"), "key");
  EXPECT_EQ(pauses[0].frame, at);
  EXPECT_EQ(pauses[1].Field("op"), "off");
  EXPECT_EQ(pauses[1].frame, at);
  EXPECT_EQ(pauses[1].Number("stills"), 600);
  EXPECT_EQ(TraceWithout("pause"), plain);
  EXPECT_EQ(ReadFile(dir / "sound.wav"), plainSound) << "the music went on from where it was";
  char still[32];
  std::snprintf(still, sizeof still, "pause-%06lld.png", static_cast<long long>(at));
  EXPECT_TRUE(fs::exists(dir / "snaps" / still));
  if (const char* keep = std::getenv("PAUSE_KEEP"))
    fs::copy(dir / "snaps", keep,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

}  // namespace
