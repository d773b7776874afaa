// Sessions on a real (virtual) X window, recorded with --record and replayed
// headless (and again in a window). One lets the opening clip run out by
// itself: every screen starts at the same frame in all three runs, although
// the recorded run's clip ended by the real clock. One runs the streaming
// build with no sound device: it traces its effects and music as a headless
// replay (which has its device) does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "tests/scenario_xvfb/x_session.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/trace_lines.h"

namespace {

namespace fs = std::filesystem;
const std::string kGame = std::string(TARVOLA_BUILD_DIR) + "/tarvola";

// Space cuts the logo clip short, Esc ends the prologue, the opening clip
// runs its 30 seconds out, Space leaves the title, the window is closed on
// the top menu.
constexpr const char* kSession = "100-105 Space\n110-200 Esc\n1960-1965 Space\n2000 Close\n";
constexpr int kRunMs = 120000;  // a deadline for one run of about 34 s

// "screen@frame" for every screen the run entered, and "wait@frame:cut" for
// every wait, in order.
std::vector<std::string> Timeline(const std::string& trace) {
  std::vector<std::string> marks;
  for (const auto& line : testing_support::ReadTraceLines(trace)) {
    const std::string at = "@" + std::to_string(line.frame);
    if (line.event == "screen") marks.push_back(line.Field("screen") + at);
    if (line.event == "wait") {
      marks.push_back("wait" + at +
                      (line.text.find("\"cut\":true") != std::string::npos ? ":cut" : ""));
    }
    if (line.event == "exit") marks.push_back("exit" + at);
  }
  return marks;
}

class ReplayOnX : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!scenario::OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    dir = testing_support::MakeScratchFolder("replay-x");
    std::string error;
    ASSERT_TRUE(scenario::StartXvfb(session, "1024x768x24", error)) << error;
  }
  void TearDown() override {
    scenario::StopXvfb(session);
    fs::remove_all(dir);
  }

  // Runs the program to its end; the trace goes to NAME.jsonl, what it said
  // to NAME.out.
  void Play(const std::string& name, std::vector<std::string> args,
            const std::string& program = kGame, std::map<std::string, std::string> env = {}) {
    args.insert(args.begin(), {program, "--config-dir", (dir / name).string(), "--trace",
                               (dir / (name + ".jsonl")).string()});
    env["DISPLAY"] = session.display;
    env["WAYLAND_DISPLAY"] = "";
    scenario::Child game = scenario::Spawn(args, env, (dir / name).string() + ".out");
    ASSERT_GT(game.pid, 0);
    int code = -1;
    const bool ended = scenario::WaitForExit(game, kRunMs, code);
    if (!ended) scenario::Stop(game);
    ASSERT_TRUE(ended) << name << " did not end";
    EXPECT_EQ(code, 0) << name << ": " << scenario::ReadWholeFile((dir / name).string() + ".out");
  }

  fs::path dir;
  scenario::XSession session;
};

TEST_F(ReplayOnX, AClipThatRanOutReplaysToTheSameFrameHeadlessAndInAWindow) {
  const std::string script = (dir / "session.txt").string();
  const std::string recording = (dir / "recording.txt").string();
  std::ofstream(script) << kSession;
  Play("live", {"--window", "--input", script, "--record", recording});
  const std::vector<std::string> live = Timeline((dir / "live.jsonl").string());
  const auto clip = testing_support::ReadTraceLines((dir / "live.jsonl").string());
  bool ranOut = false;
  for (const auto& line : clip) {
    ranOut = ranOut || (line.event == "wait" &&
                        line.text.find("\"us\":30000000,\"cut\":false") != std::string::npos);
  }
  ASSERT_TRUE(ranOut) << "the opening clip was cut short";
  const std::string recorded = scenario::ReadWholeFile(recording);
  ASSERT_NE(recorded.find(" Wait\n"), std::string::npos) << recorded;

  Play("headless", {"--headless", "--input", recording});
  EXPECT_EQ(Timeline((dir / "headless.jsonl").string()), live) << recorded;
  Play("window", {"--window", "--input", recording});
  EXPECT_EQ(Timeline((dir / "window.jsonl").string()), live) << recorded;
}

// "event@frame op file" for every effect and music event.
std::vector<std::string> Sounds(const std::string& trace) {
  std::vector<std::string> sounds;
  for (const auto& line : testing_support::ReadTraceLines(trace)) {
    if (line.event != "effect" && line.event != "music") continue;
    sounds.push_back(line.event + "@" + std::to_string(line.frame) + " " + line.Field("op") + " " +
                     line.Field("file"));
  }
  return sounds;
}

TEST_F(ReplayOnX, TheStreamingBuildWithoutASoundDeviceTracesItsSoundsAsAHeadlessReplay) {
  const std::string stream = std::string(TARVOLA_BUILD_DIR) + "/tarvola-stream";
  if (!fs::exists(stream)) GTEST_SKIP() << "tarvola-stream is not built";
  const std::string script = (dir / "menus.txt").string();
  const std::string recording = (dir / "menus-recording.txt").string();
  // Through the openings to the title, its music, the leave sound, three
  // moves on the top menu and out.
  std::ofstream(script) << "0-2 Space\n45-60 Esc\n100 Space\n110 Space\n"
                           "130 Down\n140 Down\n150 Up\n160 Close\n";
  // ALSA asked for a device that does not exist: a machine with no card.
  Play("no-device", {"--window", "--input", script, "--record", recording}, stream,
       {{"SDL_AUDIODRIVER", "alsa"}, {"AUDIODEV", "tarvola-no-such-device"}});
  ASSERT_NE(scenario::ReadWholeFile((dir / "no-device.out").string()).find("no sound device"),
            std::string::npos);
  const std::vector<std::string> live = Sounds((dir / "no-device.jsonl").string());
  EXPECT_EQ(live.size(), 7u) << "title music load, play, stop; the leave sound; three moves";
  Play("replay", {"--headless", "--input", recording}, stream);
  EXPECT_EQ(Sounds((dir / "replay.jsonl").string()), live);
}

}  // namespace
