// The mod of docs/MODDING.md's worked example, made by running the example
// as written: the game shows its red-coated hero with the keyed black
// intact and its title, plays its title tune, names it in the trace; and
// without the mod a run is what it always was. The guide's clip recipe, run
// as written, makes an opening clip that plays through a mod.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "tests/mods/mod_fixture.h"
#include "tests/support/shell_command.h"

namespace mods_test {
namespace {

namespace fs = std::filesystem;
using shell_test::ProgramBuilt;
using shell_test::ShowsKeyedPicture;

class WorkedExample : public ModRun {};

TEST_F(WorkedExample, RunsAsWrittenAndMakesAModThatCheckAccepts) {
  EXPECT_NE(WorkedExampleOutput().find("red-hero: 9 file(s), the game takes them all"),
            std::string::npos)
      << WorkedExampleOutput();
  for (const char* file :
       {"common/mana01.stg", "common/mana07.stg", "stn001/title.stg", "stn001/title.bgm"}) {
    EXPECT_TRUE(fs::is_regular_file(WorkedExampleMod() + "/" + file)) << file;
  }
}

TEST_F(WorkedExample, TheTitleShowsTheNewPictureAndPlaysTheNewTune) {
  for (const char* program : {"tarvola", "tarvola-stream"}) {
    if (!ProgramBuilt(program)) continue;
    SCOPED_TRACE(program);
    const int64_t title = TitleFrame(program);
    ASSERT_GT(title, 0) << err;
    // The prompt blinks: shown for 16 frames of every 31, from the first.
    const int64_t shown = title + 31 * 2 + 4, last = title + 400;
    const std::string args = "--snap " + std::to_string(shown) + " --max-frames " +
                             std::to_string(last) + " --audio-out " + (dir / "mix.wav").string();
    const std::string logo = WorkedExampleMod() + "/stn001/title.stg";

    ASSERT_EQ(Run(args, ToTheTitle(title), program), 0) << err;
    EXPECT_FALSE(ShowsKeyedPicture(Snapshot(shown), logo, 0, 0, 550, 150, 70, 50));
    const double ownTune = ShareAt((dir / "mix.wav").string(), 440, title + 30, last);
    EXPECT_EQ(Find("", "\"mod\""), -1) << "no mod, no mod in the trace";

    ASSERT_EQ(Run("--mod " + WorkedExampleMod() + " " + args, ToTheTitle(title), program), 0)
        << err;
    EXPECT_EQ(err, "");
    // The logo and the prompt, keyed over the scrolling band, where the
    // title draws them.
    EXPECT_TRUE(ShowsKeyedPicture(Snapshot(shown), logo, 0, 0, 550, 150, 70, 50));
    EXPECT_TRUE(ShowsKeyedPicture(Snapshot(shown), logo, 0, 160, 500, 250, 115, 300));
    // The tune is a 440 Hz tone: almost all of the title's sound is at 440 Hz.
    const double modTune = ShareAt((dir / "mix.wav").string(), 440, title + 30, last);
    EXPECT_GT(modTune, 0.5);
    EXPECT_LT(ownTune, 0.1);
    EXPECT_GE(Find("picture",
                   "\"file\":\".\\\\stn001\\\\title.stg\",\"width\":550,"
                   "\"height\":250,\"ok\":true,\"mod\":\"red-hero\""),
              0);
    EXPECT_GE(Find("music",
                   "\"op\":\"play\",\"file\":\".\\\\stn001\\\\title.bgm\","
                   "\"mod\":\"red-hero\""),
              0);
    // The title's band is the game's own.
    const int band = Find("picture", "titlebg1.stg");
    ASSERT_GE(band, 0);
    EXPECT_EQ(trace[static_cast<size_t>(band)].Field("mod"), "");
  }
}

TEST_F(WorkedExample, TheHeroWearsTheRedCoatWithNothingAroundHim) {
  const int64_t lobby = LobbyFrame();
  ASSERT_GT(lobby, 0) << err;
  const int64_t shown = lobby + 60;
  const std::string args =
      "--snap " + std::to_string(shown) + " --max-frames " + std::to_string(shown + 1);
  ASSERT_EQ(Run(args, ToTheLobby(menuFrame)), 0) << err;
  const std::vector<uint16_t> own = Snapshot(shown);
  ASSERT_EQ(Run("--mod " + WorkedExampleMod() + " " + args, ToTheLobby(menuFrame)), 0) << err;
  const std::vector<uint16_t> modded = Snapshot(shown);
  ASSERT_EQ(own.size(), modded.size());
  ASSERT_EQ(own.size(), 640u * 480u);
  // The seven pose sheets, all from the mod.
  int sheets = 0;
  for (const auto& line : All("picture", "mana0")) {
    sheets += line.Field("mod") == "red-hero" && line.text.find("\"ok\":true") != std::string::npos;
  }
  EXPECT_EQ(sheets, 7);

  int changed = 0, left = 640, top = 480, right = -1, bottom = -1, redder = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      const uint16_t was = own[y * 640 + x], now = modded[y * 640 + x];
      if (was == now) continue;
      ++changed;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
      // A lost key would paint the cell's background black or darkest blue.
      EXPECT_FALSE((now >> 11) <= 1 && ((now >> 5) & 63) <= 2 && (now & 31) <= 1)
          << "near-black at " << x << "," << y;
      redder += (now >> 11) > (was >> 11) && (now & 31) < (was & 31);
    }
  }
  // Only the hero changed, and only inside one 80 x 140 cell: his coat.
  EXPECT_GT(changed, 300);
  EXPECT_LT(right - left, 80);
  EXPECT_LT(bottom - top, 140);
  EXPECT_GT(redder, changed * 9 / 10) << "blue turned red";
}

TEST_F(WorkedExample, AnEmptyModChangesNoFrameAndNoSound) {
  const int64_t lobby = LobbyFrame();
  ASSERT_GT(lobby, 0) << err;
  fs::create_directories(dir / "empty-mod");
  const std::string frames = std::to_string(menuFrame - 200) + "," + std::to_string(lobby + 60);
  const std::string args = "--snap " + frames + " --max-frames " + std::to_string(lobby + 61);
  std::vector<int64_t> crcs[2];
  std::string mixes[2];
  for (int run = 0; run < 2; ++run) {
    const std::string mod = run ? "--mod " + (dir / "empty-mod").string() + " " : "";
    ASSERT_EQ(Run(mod + args + " --audio-out " + (dir / "mix.wav").string(), ToTheLobby(menuFrame)),
              0)
        << err;
    for (const auto& snap : All("snap")) crcs[run].push_back(snap.Number("crc32"));
    mixes[run] = ReadFile(dir / "mix.wav");
  }
  EXPECT_EQ(crcs[0].size(), 2u);
  EXPECT_EQ(crcs[0], crcs[1]);
  EXPECT_GT(mixes[0].size(), 1000u);
  EXPECT_TRUE(mixes[0] == mixes[1]);
}

TEST_F(WorkedExample, TheClipRecipeMakesAnOpeningClipThatPlaysThroughAMod) {
  const std::string recipe = ModdingShellBlock("clip recipe");
  ASSERT_NE(recipe.find("ffmpeg -i my-clip.mp4"), std::string::npos) << recipe;
  ASSERT_EQ(testing_support::RunShell("command -v ffmpeg").exitCode, 0)
      << "the clip recipe needs the ffmpeg program (scripts/deps.sh installs it)";
  // A clip of the test's own, of another size, codec and container than
  // the game's: colour bars and an 880 Hz tone.
  const fs::path work = dir / "clip";
  fs::create_directories(work);
  testing_support::ShellResult run = testing_support::RunShell(
      "cd '" + work.string() +
      "' && ffmpeg -nostdin -v error -f lavfi -i testsrc=size=320x240:rate=25:duration=6"
      " -f lavfi -i sine=frequency=880:duration=6 -c:v mpeg4 -c:a aac my-clip.mp4");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::ofstream(work / "recipe.sh") << "set -e\n" << recipe;
  run = testing_support::RunShell("cd '" + work.string() + "' && sh recipe.sh < /dev/null");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const fs::path mod = dir / "clip-mod";
  fs::create_directories(mod / "stn001");
  fs::copy_file(work / "opening.act", mod / "stn001/opening.act");
  std::string checked;
  EXPECT_EQ(RunTool("check " + mod.string(), checked), 0) << checked;

  // Space through the prologue's pauses, then the clip plays on.
  const std::string args = "--max-frames 720 --snap 700 --audio-out " + (dir / "mix.wav").string();
  ASSERT_EQ(Run(args, "0-400 Space\n"), 0) << err;
  const std::vector<uint16_t> own = Snapshot(700);
  // The share of the mix at 880 Hz, for two seconds from a second after the
  // clip began. The mix runs on the program's clock, which the prologue's
  // holds moved on without frames: the clip's start in milliseconds, as
  // 60ths of a second.
  auto toneShare = [&] {
    const int play = Find("media", "\"op\":\"play\",\"file\":\".\\\\stn001\\\\opening.act\"");
    if (play < 0) return -1.0;
    const int64_t start = trace[static_cast<size_t>(play)].Number("ms") * 60 / 1000;
    return ShareAt((dir / "mix.wav").string(), 880, start + 60, start + 180);
  };
  const double ownTone = toneShare();
  EXPECT_GE(ownTone, 0);
  EXPECT_LT(ownTone, 0.1);
  ASSERT_EQ(Run("--mod " + mod.string() + " " + args, "0-400 Space\n"), 0) << err;
  EXPECT_EQ(err, "");
  const int clip = Find("screen", "\"screen\":\"opening clip\"");
  ASSERT_GE(clip, 0);
  const int64_t from = trace[static_cast<size_t>(clip)].frame;
  ASSERT_LT(from, 600);
  EXPECT_GE(Find("media",
                 "\"op\":\"open\",\"file\":\".\\\\stn001\\\\opening.act\",\"ok\":true,"
                 "\"mod\":\"clip-mod\""),
            0);
  const int play = Find("media", "\"op\":\"play\",\"file\":\".\\\\stn001\\\\opening.act\"");
  ASSERT_GE(play, 0);
  EXPECT_EQ(trace[static_cast<size_t>(play)].Field("mod"), "clip-mod");
  // The new picture fills the band at y 60 to 419; the bars stay black.
  const std::vector<uint16_t> modded = Snapshot(700);
  ASSERT_EQ(modded.size(), 640u * 480u);
  ASSERT_EQ(own.size(), modded.size());
  int changed = 0, barsLit = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (y < 60 || y >= 420) {
        barsLit += modded[y * 640 + x] != 0;
      } else {
        changed += modded[y * 640 + x] != own[y * 640 + x];
      }
    }
  }
  EXPECT_EQ(barsLit, 0);
  EXPECT_GT(changed, 640 * 360 * 3 / 4);
  // And its sound is the clip's tone.
  EXPECT_GT(toneShare(), 0.5);
}

}  // namespace
}  // namespace mods_test
