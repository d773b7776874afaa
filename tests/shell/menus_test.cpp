// The top menu and the options page of `tarvola`, driven by scripted keys.

#include "tests/shell/program_run.h"

namespace shell_test {
namespace {

using Menus = ProgramRun;

// Skips the logo clip (Space), ends the prologue (Esc), skips the opening
// clip and leaves the title with Space: the top menu starts at frame 9.
constexpr const char* kToTheMenu = "0-3 Space\n4-6 Esc\n7 Space\n9 Space\n";

struct Sound {
  int64_t frame;
  const char* file;
};

std::vector<Sound> Effects(const std::vector<TraceLine>& lines, int64_t from) {
  std::vector<Sound> sounds;
  for (const auto& t : lines) {
    if (t.event != "effect" || t.frame < from) continue;
    sounds.push_back(
        {t.frame, t.text.find("selected.snd") != std::string::npos ? "move" : "leave"});
  }
  return sounds;
}

TEST_F(Menus, TopMenuMovesOncePerPressStopsAtItsEndsAndConfirmsWithEnter) {
  const std::string script = std::string(kToTheMenu) +
                             "20 Up\n"       // on item 0: nothing
                             "30-40 Down\n"  // held: one move, to 1
                             "50 Down\n"     // 2
                             "60 Down\n"     // on item 2: nothing
                             "70 Up\n"       // 1
                             "80 Up+Down\n"  // up and down at once: two sounds, still 1
                             "90 Enter\n"    // item 1: the menu again
                             "110 Down\n"    // 2, kept from the last run
                             "120 Enter\n";  // the options page
  ASSERT_EQ(Run("--snap 85,100 --max-frames 130", script), 0) << err;
  ASSERT_EQ(trace[Find("screen", "\"screen\":\"top menu\"")].frame, 9);
  const auto sounds = Effects(trace, 10);
  const std::vector<std::pair<int64_t, std::string>> expected = {
      {30, "move"}, {50, "move"},  {70, "move"},  {80, "move"},
      {80, "move"}, {90, "leave"}, {110, "move"}, {120, "leave"}};
  ASSERT_EQ(sounds.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(sounds[i].frame, expected[i].first) << i;
    EXPECT_EQ(sounds[i].file, expected[i].second) << i;
  }
  const auto menus = All("screen", "\"screen\":\"top menu\"");
  ASSERT_EQ(menus.size(), 2u);
  EXPECT_EQ(menus[1].frame, 90);
  EXPECT_EQ(Snapshot(85), Snapshot(100)) << "the second run opens on item 1";
  EXPECT_GE(Find("screen", "\"screen\":\"options\""), 0);
}

TEST_F(Menus, BackFromOptionsWithEnterHeldDoesNotReopenThem) {
  const std::string script = std::string(kToTheMenu) +
                             "20 Down\n25 Down\n30 Enter\n"  // options
                             "40 Down\n42 Down\n44 Down\n"   // item 4, back
                             "50-80 Enter\n"                 // held well into the top menu
                             "100 Enter\n";                  // a new press: options again
  ASSERT_EQ(Run("--max-frames 110", script), 0) << err;
  const auto options = All("screen", "\"screen\":\"options\"");
  ASSERT_EQ(options.size(), 2u);
  EXPECT_EQ(options[0].frame, 30);
  EXPECT_EQ(options[1].frame, 100) << "only the Enter pressed after the release confirms";
  const auto menus = All("screen", "\"screen\":\"top menu\"");
  ASSERT_EQ(menus.size(), 2u);
  EXPECT_EQ(menus[1].frame, 50);
}

TEST_F(Menus, JoystickMovesAndConfirmsAndItsButtonMustBeLetGoAfterTheOptions) {
  WriteConfig(300, 200, 1);
  const std::string script = std::string(kToTheMenu) +
                             "20 joy 0 32768 0 0\n"         // up on item 0: nothing
                             "30-35 joy 0 32768 65535 0\n"  // held down: one move
                             "40 joy 0 32768 65535 0\n"     // 2
                             "50 joy 0 32768 32768 1\n"     // button 1: options
                             "60 joy 0 32768 65535 0\n"
                             "62 joy 0 32768 65535 0\n"
                             "64 joy 0 32768 65535 0\n"      // item 4
                             "70-90 joy 0 32768 32768 1\n"   // back, the button held on
                             "91-95 joy 0 32768 32768 3\n"   // buttons 1 and 2: still held
                             "96-100 joy 0 32768 32768 2\n"  // button 1 let go
                             "110 joy 0 32768 32768 1\n";    // a new press confirms
  ASSERT_EQ(Run("--max-frames 120", script), 0) << err;
  const auto options = All("screen", "\"screen\":\"options\"");
  ASSERT_EQ(options.size(), 2u);
  // The buttons are read before the frame is drawn: a press shows one frame later.
  EXPECT_EQ(options[0].frame, 51);
  EXPECT_EQ(options[1].frame, 111);
  std::vector<int64_t> moves;
  for (const auto& s : Effects(trace, 10)) {
    if (std::string(s.file) == "move") moves.push_back(s.frame);
  }
  EXPECT_EQ(moves, (std::vector<int64_t>{30, 40, 60, 62, 64}));
}

TEST_F(Menus, OptionsPageArrowsKnobsSwitchAndSaving) {
  const std::string script = std::string(kToTheMenu) +
                             "20 Down\n25 Down\n30 Enter\n"  // options, item 1
                             "35 Enter\n"                    // on item 1: nothing
                             "40-75 Left\n"                  // volume 300 down to 0
                             "85-130 Right\n"                // up to 400
                             "140 Down\n"                    // item 2
                             "142 Enter\n"                   // nothing
                             "150-175 Right\n"               // slowdown 200 down to 0
                             "185-187 Left\n"                // 30
                             "190 Down\n"                    // item 3
                             "192 Enter\n"                   // nothing
                             "195 Left\n"                    // joystick on
                             "200 Down\n"                    // item 4
                             "205 Enter\n";                  // back: saved
  ASSERT_EQ(Run("--snap 34,80,135,180,198 --max-frames 215", script), 0) << err;
  EXPECT_EQ(ConfigBytes(), ConfigFile(400, 30, 1));
  const auto options = All("screen", "\"screen\":\"options\"");
  ASSERT_EQ(options.size(), 1u);
  EXPECT_EQ(All("screen", "\"screen\":\"top menu\"").size(), 2u) << "left once, by item 4";

  const char* knob = "stn001/submenu7.stg";
  const auto start = Snapshot(34);  // 300 and 200 from the first start
  EXPECT_TRUE(ShowsKeyedPicture(start, knob, 0, 0, 50, 50, 504, 140));
  EXPECT_TRUE(ShowsKeyedPicture(start, knob, 0, 0, 50, 50, 304, 205));
  EXPECT_TRUE(ShowsKeyedPicture(start, "stn001/submenu6.stg", 0, 0, 300, 50, 300, 267));
  const auto quiet = Snapshot(80);
  EXPECT_TRUE(ShowsKeyedPicture(quiet, knob, 0, 0, 50, 50, 304, 140)) << "volume 0";
  const auto loud = Snapshot(135);
  EXPECT_TRUE(ShowsKeyedPicture(loud, knob, 0, 0, 50, 50, 570, 140)) << "volume 400";
  EXPECT_FALSE(ShowsKeyedPicture(loud, knob, 0, 0, 50, 50, 569, 140));
  const auto fast = Snapshot(180);
  EXPECT_TRUE(ShowsKeyedPicture(fast, knob, 0, 0, 50, 50, 570, 205)) << "slowdown 0";
  const auto on = Snapshot(198);
  EXPECT_TRUE(ShowsKeyedPicture(on, knob, 0, 0, 50, 50, 530, 205)) << "slowdown 30";
  EXPECT_TRUE(ShowsKeyedPicture(on, "stn001/submenu6.stg", 0, 49, 300, 150, 300, 267));
}

TEST_F(Menus, LeavingTheProgramFromTheOptionsPageGoesThroughTheTeardown) {
  const std::string script = std::string(kToTheMenu) +
                             "20 Down\n25 Down\n30 Enter\n"
                             "35-38 Right\n"  // volume 340
                             "40 Down\n42 Down\n44 Down\n46 Down\n"
                             "50 Enter\n";
  ASSERT_EQ(Run("--max-frames 200", script), 0) << err;
  EXPECT_EQ(ConfigBytes(), ConfigFile(340, 200, 0));
  const int display = Find("shutdown", "\"part\":\"display\"");
  const int sound = Find("shutdown", "\"part\":\"sound\"");
  const int exit = Find("exit");
  ASSERT_GE(display, 0);
  EXPECT_LT(display, sound);
  EXPECT_LT(sound, exit);
  EXPECT_EQ(trace[exit].frame, 50);
  EXPECT_EQ(trace[exit].text.find("reason"), std::string::npos) << "not ended by --max-frames";
}

TEST_F(Menus, NewGameEntersTheStageWithNoWayBackToTheMenu) {
  ASSERT_EQ(Run("--max-frames 200", std::string(kToTheMenu) + "20 Enter\n"), 0) << err;
  EXPECT_GE(Find("scene", "\"scene\":1"), 0);
  EXPECT_EQ(All("screen", "\"screen\":\"top menu\"").size(), 1u) << "no way back to the menu";
}

}  // namespace
}  // namespace shell_test
