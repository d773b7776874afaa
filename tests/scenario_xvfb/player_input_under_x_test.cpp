// The player's input in a real (virtual) X window: one script means the same
// there as headless; a real session (keys typed through the X server)
// recorded with --record replays headless to the same scenes at the same
// frames; a remapped key stands for its game key; F12 saves the frame.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "tests/scenario_xvfb/x_close_request.h"
#include "tests/scenario_xvfb/x_session.h"
#include "tests/support/png_pixels.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/trace_lines.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadTraceLines;

const std::string kGame = std::string(TARVOLA_BUILD_DIR) + "/tarvola";

// What a run showed and played, frame by frame: screens, scenes, waits and
// how they ended, effects, music, pictures taken and the exit (the clock
// fields, which differ between a window and the virtual clock, left out).
std::vector<std::string> Story(const std::string& tracePath) {
  std::vector<std::string> story;
  for (const auto& line : ReadTraceLines(tracePath)) {
    std::string what = std::to_string(line.frame) + " " + line.event;
    if (line.event == "screen") {
      what += " " + line.Field("screen");
    } else if (line.event == "scene") {
      what += " " + std::to_string(line.Number("scene"));
    } else if (line.event == "wait") {
      what += " " + std::to_string(line.Number("us")) +
              (line.text.find("\"cut\":true") != std::string::npos ? " cut" : "");
    } else if (line.event == "effect" || line.event == "music") {
      what += " " + line.Field("op") + " " + line.Field("file");
    } else if (line.event == "snap") {
      what += " " + std::to_string(line.Number("crc32"));
    } else if (line.event == "exit") {
      what += " " + std::to_string(line.Number("code"));
    } else {
      continue;
    }
    story.push_back(what);
  }
  return story;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& line : lines) all += line + "\n";
  return all;
}

class PlayerOnX : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!scenario::OnPath("Xvfb") || !scenario::OnPath("xdotool")) {
      GTEST_SKIP() << "Xvfb or xdotool is not installed";
    }
    dir = testing_support::MakeScratchFolder("replay");
    std::string error;
    ASSERT_TRUE(scenario::StartXvfb(session, "1280x1024x24", error)) << error;
  }
  void TearDown() override {
    scenario::Stop(game);
    scenario::StopXvfb(session);
    if (!HasFailure() && !dir.empty() && !std::getenv("KEEP")) fs::remove_all(dir);
  }

  std::vector<std::string> Common(const std::string& name) const {
    return {kGame,           "--data",  TARVOLA_DATA_DIR, "--config-dir",
            ConfigDir(name), "--trace", Trace(name)};
  }
  std::string ConfigDir(const std::string& name) const { return dir + "/config-" + name; }
  std::string Trace(const std::string& name) const { return dir + "/" + name + ".jsonl"; }

  // Runs headless to its end; the exit code.
  int RunHeadless(const std::string& name, std::vector<std::string> extra) {
    std::vector<std::string> argv = Common(name);
    argv.push_back("--headless");
    argv.insert(argv.end(), extra.begin(), extra.end());
    scenario::Child child = scenario::Spawn(argv, {}, dir + "/" + name + ".out");
    int code = -1;
    if (!scenario::WaitForExit(child, 120000, code)) scenario::Stop(child);
    return code;
  }

  void StartWindowed(const std::string& name, std::vector<std::string> extra,
                     std::map<std::string, std::string> env = {}) {
    std::vector<std::string> argv = Common(name);
    argv.push_back("--window");
    argv.insert(argv.end(), extra.begin(), extra.end());
    env["DISPLAY"] = session.display;
    env["WAYLAND_DISPLAY"] = "";
    game = scenario::Spawn(argv, env, dir + "/" + name + ".out");
    ASSERT_GT(game.pid, 0);
  }

  bool TraceHas(const std::string& name, const std::string& text, int timeoutMs) const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
      if (scenario::ReadWholeFile(Trace(name)).find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

  // A press as a person makes it: held for a tenth of a second or so.
  bool Press(const std::string& key) {
    const bool down = scenario::HoldKey(session, key, true);
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    return scenario::HoldKey(session, key, false) && down;
  }

  scenario::XSession session;
  scenario::Child game;
  std::string dir;
};

struct SameScriptCase {
  const char* name;
  const char* script;
  const char* snaps;
};

class SameScriptOnX : public PlayerOnX, public ::testing::WithParamInterface<SameScriptCase> {};

TEST_P(SameScriptOnX, ShowsTheSameScreensAtTheSameFramesInAWindowAsHeadless) {
  const SameScriptCase& c = GetParam();
  const std::string input = dir + "/input.txt";
  std::ofstream(input) << c.script;
  const std::vector<std::string> extra = {"--input", input,   "--max-frames", "200",
                                          "--snap",  c.snaps, "--snap-dir",   dir};
  ASSERT_EQ(RunHeadless("headless", extra), 0);
  const std::vector<std::string> headless = Story(Trace("headless"));
  StartWindowed("window", extra);
  int code = -1;
  ASSERT_TRUE(scenario::WaitForExit(game, 120000, code));
  EXPECT_EQ(code, 0) << scenario::ReadWholeFile(dir + "/window.out");
  EXPECT_EQ(Joined(Story(Trace("window"))), Joined(headless));
}

INSTANTIATE_TEST_SUITE_P(Scripts, SameScriptOnX,
                         ::testing::Values(
                             // Through the clips to the title: the title's first look sees Space
                             // let go in both.
                             SameScriptCase{"ToTheTitle", "0-2 Esc+Space\n", "3,10,100"},
                             SameScriptCase{"ToTheTopMenu", "0-3 Esc+Space\n", "4,10,100"},
                             // Space pressed at the 300th pass of the first credit's hold, and
                             // the second credit's hold let go of at its first pass.
                             SameScriptCase{"PressesInsideTheCreditHolds",
                                            "0 Space\n51.1.300-51.1.310 Space\n150-154.1.1 Space\n",
                                            "60,160"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A player at the keyboard: through the clips and menus, the conversation,
// then walking right (running in bursts) through the wallet's room, whose
// pick-up press ends inside the find picture's fixed hold; then the close
// button. The recording replays headless to the same story.
TEST_F(PlayerOnX, ARealSessionRecordedReplaysHeadlessToTheSameStory) {
  const std::string recording = dir + "/recording.txt";
  StartWindowed("window", {"--record", recording});
  const std::string window = scenario::WaitForWindow(session, "TARVOLA", scenario::kStartUpMs);
  ASSERT_FALSE(window.empty());
  auto waitFor = [&](const std::string& text) {
    return TraceHas("window", text, scenario::kStartUpMs);
  };
  auto press = [&](const std::string& key) { return Press(key); };
  ASSERT_TRUE(waitFor("\"screen\":\"logo\""));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_TRUE(press("space"));
  ASSERT_TRUE(waitFor("\"screen\":\"prologue\""));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_TRUE(press("Escape"));
  ASSERT_TRUE(waitFor("\"screen\":\"opening clip\""));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_TRUE(press("space"));
  ASSERT_TRUE(waitFor("\"screen\":\"title\""));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_TRUE(press("space"));
  ASSERT_TRUE(waitFor("\"screen\":\"top menu\""));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_TRUE(press("Return"));
  ASSERT_TRUE(waitFor("\"scene\":1"));
  for (int n = 0; n < 12; ++n) {
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    ASSERT_TRUE(press("space"));
  }
  // Fire once, then walk right, with short runs, until the wallet's hold.
  ASSERT_TRUE(press("ctrl"));
  ASSERT_TRUE(scenario::HoldKey(session, "Right", true));
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(40);
  bool held = false;
  while (!held && std::chrono::steady_clock::now() < giveUp) {
    ASSERT_TRUE(scenario::HoldKey(session, "space", true));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(scenario::HoldKey(session, "space", false));
    held = TraceHas("window", "\"kind\":\"fixed\"", 250);
  }
  ASSERT_TRUE(scenario::HoldKey(session, "Right", false));
  ASSERT_TRUE(held) << "the wallet's hold never came";
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  ASSERT_TRUE(scenario::SendCloseRequest(session, window));
  int code = -1;
  ASSERT_TRUE(scenario::WaitForExit(game, 10000, code));
  EXPECT_EQ(code, 0) << scenario::ReadWholeFile(dir + "/window.out");

  const std::string recorded = scenario::ReadWholeFile(recording);
  // Presses were seen at polls inside waits, not only at presents.
  EXPECT_NE(recorded.find(".1."), std::string::npos) << recorded;
  ASSERT_EQ(RunHeadless("replay", {"--input", recording}), 0);
  EXPECT_EQ(Joined(Story(Trace("replay"))), Joined(Story(Trace("window")))) << recorded;
}

TEST_F(PlayerOnX, ARemappedKeyStandsForItsGameKey) {
  fs::create_directories(ConfigDir("window"));
  std::ofstream(ConfigDir("window") + "/settings.txt") << "# confirm on F\nEnter = F\n";
  const std::string input = dir + "/input.txt";
  std::ofstream(input) << "0-2 Esc+Space\n30 Space\n";
  StartWindowed("window", {"--input", input});
  ASSERT_TRUE(TraceHas("window", "\"screen\":\"top menu\"", scenario::kStartUpMs));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_TRUE(Press("f"));
  // NEW GAME, the top menu's first item, is taken: the hotel's lobby.
  EXPECT_TRUE(TraceHas("window", "\"scene\":1", 10000)) << scenario::ReadWholeFile(Trace("window"));
}

TEST_F(PlayerOnX, F12SavesTheFrameInThePicturesFolder) {
  const std::string home = dir + "/home";
  fs::create_directories(home + "/.config");
  std::ofstream(home + "/.config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Shots\"\n";
  // The options page, which holds still.
  const std::string input = dir + "/input.txt";
  std::ofstream(input) << "0-2 Esc+Space\n30 Space\n40 Down\n50 Down\n60 Enter\n";
  StartWindowed("window", {"--input", input}, {{"HOME", home}, {"XDG_CONFIG_HOME", ""}});
  ASSERT_TRUE(TraceHas("window", "\"screen\":\"options\"", scenario::kStartUpMs));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  ASSERT_TRUE(Press("F12"));
  ASSERT_TRUE(TraceHas("window", "\"event\":\"screenshot\"", 5000));
  std::string shot;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (shot.empty() && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (scenario::ReadWholeFile(dir + "/window.out").find("screenshot saved") == std::string::npos)
      continue;
    for (const auto& entry : fs::directory_iterator(home + "/Shots")) shot = entry.path().string();
  }
  ASSERT_FALSE(shot.empty()) << scenario::ReadWholeFile(dir + "/window.out");
  EXPECT_EQ(fs::path(shot).filename().string().rfind("tarvola-20", 0), 0u) << shot;
  int64_t frame = -1;
  for (const auto& line : ReadTraceLines(Trace("window")))
    if (line.event == "screenshot") frame = line.frame;
  ASSERT_TRUE(scenario::SendCloseRequest(
      session, scenario::WaitForWindow(session, "TARVOLA", scenario::kStartUpMs)));
  int code = -1;
  ASSERT_TRUE(scenario::WaitForExit(game, 10000, code));
  // The same frame of the same script, headless.
  ASSERT_EQ(RunHeadless("headless", {"--input", input, "--max-frames", std::to_string(frame),
                                     "--snap", std::to_string(frame), "--snap-dir", dir}),
            0);
  char snap[32];
  std::snprintf(snap, sizeof snap, "/frame-%06lld.png", static_cast<long long>(frame));
  int width = 0, height = 0, snapWidth = 0, snapHeight = 0;
  const std::vector<uint16_t> saved = testing_support::ReadPngAsRgb565(shot, width, height);
  ASSERT_EQ(width, 640);
  ASSERT_EQ(height, 480);
  EXPECT_TRUE(saved == testing_support::ReadPngAsRgb565(dir + snap, snapWidth, snapHeight))
      << "the screenshot is not frame " << frame;
}

}  // namespace
