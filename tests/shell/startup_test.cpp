// `tarvola` from its start to the title, run for real on the headless back end.
#include <filesystem>
#include <fstream>

#include "tests/shell/program_run.h"

namespace shell_test {
namespace {

namespace fs = std::filesystem;
using StartUp = ProgramRun;

// Frames of the prologue after its music starts: each credit screen fades
// in over 51 frames, holds 2 s and fades out over 52; each page fades in over
// 13, holds 20 s, fades out over 13.
constexpr int64_t kCreditHoldFrames[] = {51, 154, 257, 360};
// The last credit holds at 360; 52 frames out and 13 in give 425. From there each page adds 13 out
// and 13 in, so the holds are 26 apart.
constexpr int64_t kPageHoldFrames[] = {425, 451, 477, 503};
// The last page's hold at 503 plus its 13 frames of fading out. A hold itself takes time on the
// clock but adds no frames.
constexpr int64_t kPrologueFrames = 516;

TEST_F(StartUp, FirstStartWritesTheDefaultsAndPlaysTheOpeningInOrder) {
  ASSERT_EQ(Run("--max-frames 3100", ""), 0) << err;
  EXPECT_EQ(ConfigBytes(), ConfigFile(300, 200, 0));
  // The trace is JSON, which writes a backslash twice, and C++ doubles each of those again: four
  // here stand for one in the file name.
  const int order[] = {
      Find("media", "\"op\":\"play\",\"file\":\".\\\\common\\\\logo.act\""),
      Find("media", "\"op\":\"play\",\"file\":\".\\\\stn001\\\\prologue.bgm\""),
      Find("media", "\"op\":\"play\",\"file\":\".\\\\stn001\\\\opening.act\""),
      Find("music", "\"op\":\"play\",\"file\":\".\\\\stn001\\\\title.bgm\""),
      Find("screen", "\"screen\":\"title\""),
  };
  for (size_t i = 0; i < std::size(order); ++i) {
    // Each step must be found before it is compared, since a missing one is -1 and would pass as
    // earlier than the next.
    ASSERT_GE(order[i], 0) << "step " << i;
    if (i > 0) {
      EXPECT_LT(order[i - 1], order[i]) << "step " << i;
    }
  }
  EXPECT_EQ(Find("messagebox"), -1) << "no content is missing";
}

TEST_F(StartUp, PrologueFadesFrameByFrameAroundSkippableHolds) {
  ASSERT_EQ(Run("--max-frames 1800", ""), 0) << err;
  const int music = Find("media", "\"op\":\"play\",\"file\":\".\\\\stn001\\\\prologue.bgm\"");
  ASSERT_GE(music, 0);
  const int64_t start = trace[music].frame;
  EXPECT_NE(trace[Find("wait")].text.find("\"us\":12000000,\"cut\":false"), std::string::npos)
      << "the logo clip's 12 s";
  const auto waits = All("wait");
  // Nine waits are needed: the logo clip at index 0, the four credits at 1 to 4 and the four pages
  // at 5 to 8.
  ASSERT_GE(waits.size(), 9u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(waits[1 + i].frame - start, kCreditHoldFrames[i]) << "credit " << i + 1;
    EXPECT_NE(waits[1 + i].text.find("\"kind\":\"skippable\",\"us\":2000000,\"cut\":false"),
              std::string::npos)
        << waits[1 + i].text;
    EXPECT_EQ(waits[5 + i].frame - start, kPageHoldFrames[i]) << "page " << i + 1;
    EXPECT_NE(waits[5 + i].text.find("\"kind\":\"skippable\",\"us\":20000000,\"cut\":false"),
              std::string::npos)
        << waits[5 + i].text;
  }
  // The holds take their time: 4 x 2 s and 4 x 20 s on the clock.
  EXPECT_GE(waits[8].Number("ms") - trace[music].Number("ms"), 88000);
  const int stop = Find("media", "\"op\":\"stop\",\"file\":\".\\\\stn001\\\\prologue.bgm\"");
  ASSERT_GE(stop, 0);
  // Counted from the start of the music, so the length of the logo clip does not matter.
  EXPECT_EQ(trace[stop].frame - start, kPrologueFrames);
  EXPECT_LT(stop, Find("media", "\"op\":\"open\",\"file\":\".\\\\stn001\\\\opening.act\""));
}

TEST_F(StartUp, HeldSpaceRunsThePrologueThroughWithoutPauses) {
  // Space also cuts the logo clip short; the title, which it reaches still
  // down, waits for it to be let go.
  ASSERT_EQ(Run("--max-frames 700", "0-100000 Space\n"), 0) << err;
  const int music = Find("media", "\"op\":\"play\",\"file\":\".\\\\stn001\\\\prologue.bgm\"");
  ASSERT_GE(music, 0);
  const auto waits = All("wait");
  ASSERT_GE(waits.size(), 10u);
  for (int i = 1; i <= 8; ++i) {
    EXPECT_NE(waits[i].text.find("\"cut\":true"), std::string::npos) << waits[i].text;
    EXPECT_EQ(waits[i].frame - trace[music].frame,
              i <= 4 ? kCreditHoldFrames[i - 1] : kPageHoldFrames[i - 5]);
  }
  EXPECT_GE(Find("screen", "\"screen\":\"title\""), 0);
  EXPECT_LT(Find("screen", "\"screen\":\"top menu\""), 0);
}

// The press that cuts the opening clip short is still down when the title
// first draws: the title is left only by a press after one frame with Space
// and button 1 both up, whichever of them cut the clip.
struct TitleSkip {
  const char* name;
  const char* script;  // through the opening; the title starts at frame 8
  int64_t menu;        // the top menu's first frame (-1: the title stays)
};

TEST_F(StartUp, TheTitleTakesOnlyAPressMadeWhileItShows) {
  WriteConfig(300, 200, 1);  // the joystick on
  const TitleSkip cases[] = {
      {"Space held from the clip into the title", "0-3 Space\n4-6 Esc\n8-30 Space\n", -1},
      {"Space let go, then pressed", "0-3 Space\n4-6 Esc\n8-10 Space\n20 Space\n", 20},
      {"button 1 held into the title", "0-3 Space\n4-6 Esc\n8-30 joy 32768 32768 1\n", -1},
      {"button 1 cuts, Space leaves", "0-3 Space\n4-6 Esc\n8-9 joy 32768 32768 1\n12 Space\n", 12},
      {"Space cuts, button 1 leaves", "0-3 Space\n4-6 Esc\n8-9 Space\n15 joy 32768 32768 1\n", 15},
  };
  for (const TitleSkip& c : cases) {
    ASSERT_EQ(Run("--max-frames 40", c.script), 0) << c.name << ": " << err;
    const int title = Find("screen", "\"screen\":\"title\"");
    ASSERT_GE(title, 0) << c.name;
    EXPECT_EQ(trace[title].frame, 8) << c.name;
    const int menu = Find("screen", "\"screen\":\"top menu\"");
    EXPECT_EQ(menu < 0 ? -1 : trace[menu].frame, c.menu) << c.name;
  }
}

TEST_F(StartUp, EscHeldFromTheStartEndsThePrologueAfterItsFirstFrame) {
  ASSERT_EQ(Run("--max-frames 900", "0-100000 Esc\n"), 0) << err;
  EXPECT_NE(trace[Find("wait")].text.find("\"us\":12000000,\"cut\":false"), std::string::npos)
      << "Esc does not shorten the logo clip";
  const int play = Find("media", "\"op\":\"play\",\"file\":\".\\\\stn001\\\\prologue.bgm\"");
  const int stop = Find("media", "\"op\":\"stop\",\"file\":\".\\\\stn001\\\\prologue.bgm\"");
  const int close = Find("media", "\"op\":\"close\",\"file\":\".\\\\stn001\\\\prologue.bgm\"");
  ASSERT_GE(play, 0);
  ASSERT_GE(stop, 0);
  ASSERT_GE(close, 0);
  // Esc is already down when the prologue begins, so its music stops one frame after it started.
  EXPECT_EQ(trace[stop].frame, trace[play].frame + 1) << "one frame of the first credit";
  // Both searches must reach the same line: the first wait of any kind after the music starts is
  // the 30 s one, so no credit or page was held.
  EXPECT_EQ(Find("wait", "", play), Find("wait", "\"us\":30000000")) << "no hold in between";
  EXPECT_LT(close, Find("media", "\"op\":\"play\",\"file\":\".\\\\stn001\\\\opening.act\""))
      << "the opening clip still plays";
}

TEST_F(StartUp, IdleTitlePlaysTheOpeningAgainAndRestartsItsMusic) {
  // One run has to hold the opening, the whole idle title and the opening once more.
  ASSERT_EQ(Run("--max-frames 8700", ""), 0) << err;
  const int title = Find("screen", "\"screen\":\"title\"");
  ASSERT_GE(title, 0);
  const int64_t shown = trace[title].frame;
  // From here each search starts at a line found before, so the chain proves the order. The
  // ASSERTs between them keep a -1 from sending the next search back to the start of the trace.
  const int stop = Find("music", "\"op\":\"stop\"", title);
  ASSERT_GE(stop, 0);
  // The 2560th frame's pass runs out: 2559 frames have been shown.
  EXPECT_EQ(trace[stop].frame - shown, 2559);
  const int logo = Find("media", "\"op\":\"play\",\"file\":\".\\\\common\\\\logo.act\"", stop);
  ASSERT_GT(logo, stop) << "the opening again";
  const int opening =
      Find("media", "\"op\":\"close\",\"file\":\".\\\\stn001\\\\opening.act\"", logo);
  ASSERT_GT(opening, logo);
  const int again = Find("music", "\"op\":\"play\",\"file\":\".\\\\stn001\\\\title.bgm\"", opening);
  ASSERT_GT(again, opening) << "the title music from its beginning";
  // Searched from the first title onward, so the load that came before it does not count.
  EXPECT_EQ(Find("music", "\"op\":\"load\"", title), -1) << "the track stays loaded";
  EXPECT_GT(Find("screen", "\"screen\":\"title\"", again), again);
}

TEST_F(StartUp, IdleTitleKeepsTimeAtSixtyFramesASecondAfterTheOpeningsLongWaits) {
  // The opening's waits leave the clock far ahead of frame / 60; the
  // title's frames must still each take their 1/60 s.
  ASSERT_EQ(Run("--max-frames 3400", ""), 0) << err;
  const int title = Find("screen", "\"screen\":\"title\"");
  ASSERT_GE(title, 0);
  const int64_t shown = trace[title].frame;
  const int64_t shownMs = trace[title].Number("ms");
  ASSERT_GT(shownMs, shown * 1000 / 60 + 60000) << "the clock is ahead of the frames";
  // Snapshots are traced as their frame is presented.
  const std::string first = std::to_string(shown + 1), last = std::to_string(shown + 301);
  ASSERT_EQ(Run("--snap " + first + "," + last + " --max-frames " + last, ""), 0) << err;
  const auto snaps = All("snap");
  ASSERT_EQ(snaps.size(), 2u);
  EXPECT_EQ(snaps[1].Number("ms") - snaps[0].Number("ms"), 5000);
}

TEST_F(StartUp, AConfigFolderThatCannotBeWrittenLeavesTheGameOnItsDefaults) {
  std::ofstream(dir / "not-a-folder") << "x";
  const fs::path blocked = dir / "not-a-folder" / "QUORATH" / "Tarvola";
  // To the options page, whose knobs show the defaults (volume 300, slowdown 200).
  ASSERT_EQ(Run("--config-dir " + blocked.string() + " --snap 40 --max-frames 45",
                "0-3 Space\n4-6 Esc\n7 Space\n9 Space\n20 Down\n25 Down\n30 Enter\n"),
            0)
      << err;
  EXPECT_GE(Find("screen", "\"screen\":\"options\""), 0);
  const auto frame = Snapshot(40);
  EXPECT_TRUE(ShowsKeyedPicture(frame, "stn001/submenu7.stg", 0, 0, 50, 50, 504, 140));
  EXPECT_TRUE(ShowsKeyedPicture(frame, "stn001/submenu7.stg", 0, 0, 50, 50, 304, 205));
  EXPECT_FALSE(fs::exists(blocked));
  EXPECT_EQ(err, "tarvola: cannot make the settings folder " + blocked.string() +
                     "; the settings will not be saved\n");
}

TEST_F(StartUp, StreamingBuildStartsWithItsOwnDefaultsAndHolds) {
  if (!ProgramBuilt("tarvola-stream")) GTEST_SKIP() << "tarvola-stream is not built";
  ASSERT_EQ(Run("--max-frames 1500", "", "tarvola-stream"), 0) << err;
  EXPECT_EQ(ConfigBytes(), ConfigFile(300, 0, 0));
  const auto waits = All("wait");
  ASSERT_GE(waits.size(), 3u);
  EXPECT_NE(waits[0].text.find("\"us\":17000000"), std::string::npos) << waits[0].text;
  EXPECT_NE(waits[1].text.find("\"us\":1000000,"), std::string::npos) << waits[1].text;
  EXPECT_NE(waits[2].text.find("\"us\":2000000,"), std::string::npos) << waits[2].text;
}

}  // namespace
}  // namespace shell_test
