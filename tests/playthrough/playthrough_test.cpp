// The whole game as a player plays it, without any developer key: from the
// title through a new game, the lobby conversation, the wallet, the taxi,
// the three combat levels and the system to the ending, and the program
// ends with exit code 0; in Korean and with the story in English.
//
// The hotel's keys are written here; each combat level plays its committed
// winning input (tests/combat/winning), whose frames count from the level's
// start. Where a level starts depends on everything before it, so the
// script is built up one scene at a time: run up to the next scene, read its
// frame from the trace, append its keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/playthrough/to_the_hall.h"
#include "tests/shell/program_run.h"
#include "tests/support/shell_command.h"
#include "tools/mixlevels/mix_levels.h"

namespace {

namespace fs = std::filesystem;
using shell_test::ProgramBuilt;
using shell_test::ProgramTestName;
using shell_test::ScriptLine;

// Keys that only a developer would press.
constexpr const char* kDeveloperKeys[] = {"Home",     "End", "Insert", "Delete", "PageUp",
                                          "PageDown", "F2",  "F3",     "F4",     "Shift"};

// The hotel from the lobby's first frame s1: ten presses through the
// conversation; right (with Space, which picks up the wallet on the way)
// into the second room and against its wall; then left back through the
// lobby to the taxi stop until the taxi comes. leftUntil ends the walk.
std::string HotelKeys(int64_t s1, int64_t leftUntil) {
  std::string keys;
  for (int press = 0; press < 10; ++press)
    keys += ScriptLine(s1 + 10 + 10 * press, s1 + 10 + 10 * press, "Space");
  keys += ScriptLine(s1 + 110, s1 + 360, "Right+Space");
  keys += ScriptLine(s1 + 370, leftUntil, "Left");
  return keys;
}

// The script's rules cut off after frame last (comments dropped).
std::string Truncated(const std::string& script, int64_t last) {
  std::istringstream in(script);
  std::string out;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string frames, rest;
    if (!(words >> frames) || frames[0] == '#') continue;
    std::getline(words, rest);
    const size_t dash = frames.find('-');
    const int64_t first = std::stoll(frames.substr(0, dash));
    const int64_t end = dash == std::string::npos ? first : std::stoll(frames.substr(dash + 1));
    if (first > last) continue;
    out += std::to_string(first) + "-" + std::to_string(std::min(end, last)) + rest + "\n";
  }
  return out;
}

struct Playthrough {
  const char* program;
  int32_t slowdown;
  bool defaultConfiguration;  // no configuration file: the program's first start
  const char* language;       // --lang; empty: the default (Korean)
};

class WholeGame : public shell_test::ProgramRun, public ::testing::WithParamInterface<Playthrough> {
 protected:
  // The language option of this run, with a space after it.
  static std::string Lang() {
    const std::string language = GetParam().language;
    return language.empty() ? "" : "--lang " + language + " ";
  }

  // Every file the run opened (pictures, effects played, music, clips,
  // fonts) is a line of the modders' file list.
  void ExpectEveryOpenedFileListed() const {
    const testing_support::ShellResult list =
        testing_support::RunShell(std::string(TARVOLA_BUILD_DIR) + "/tarvola-content list");
    ASSERT_EQ(list.exitCode, 0) << list.output;
    std::set<std::string> listed;
    std::istringstream lines(list.output);
    for (std::string line; std::getline(lines, line);) {
      listed.insert(line.substr(0, line.find(' ')));
    }
    std::set<std::string> opened;
    for (const char* event : {"picture", "effect", "music", "media", "font"}) {
      for (const auto& line : All(event)) {
        // ".\\stn001\\title.stg" as the trace escapes it: "stn001/title.stg".
        std::string name = line.Field("file");
        for (size_t at; (at = name.find("\\\\")) != std::string::npos;) name.replace(at, 2, "/");
        if (name.rfind("./", 0) == 0) name.erase(0, 2);
        opened.insert(name);
      }
    }
    EXPECT_GT(opened.size(), 50u);  // all but the options pages and unplayed effects
    for (const std::string& name : opened) EXPECT_EQ(listed.count(name), 1u) << name;
  }

  // Frame of the first entry into the scene, running the script for at
  // most maxFrames; -1 when it was not reached.
  int64_t SceneStart(const std::string& script, int scene, int64_t maxFrames) {
    Run(Lang() + "--max-frames " + std::to_string(maxFrames), script, GetParam().program);
    for (const auto& line : All("scene")) {
      if (line.Number("scene") == scene) return line.frame;
    }
    return -1;
  }
};

TEST_P(WholeGame, FromTheTitleToTheEndingAndOutThroughTheExitQuestion) {
  const Playthrough p = GetParam();
  if (!ProgramBuilt(p.program)) GTEST_SKIP() << p.program << " is not built";
  if (!p.defaultConfiguration) WriteConfig(300, p.slowdown, 0);
  const fs::path winning = fs::path(TARVOLA_SOURCE_DIR) / "tests/combat/winning";

  // Space held through the clips and the prologue (each program's opening
  // differs) up to the title; let go there for a frame, as the title asks,
  // and pressed again to leave it; then Enter on the top menu's first item:
  // a new game.
  Run(Lang() + "--max-frames 3000", "0-3000 Space\n", p.program);
  const int title = Find("screen", "\"screen\":\"title\"");
  ASSERT_GE(title, 0) << "no title: " << err;
  const int64_t titleFrame = trace[title].frame;
  const int64_t menuFrame = titleFrame + 2;
  const std::string toNewGame = ScriptLine(0, titleFrame, "Space") +
                                ScriptLine(menuFrame, menuFrame, "Space") +
                                ScriptLine(menuFrame + 10, menuFrame + 10, "Enter");
  const int64_t s1 = SceneStart(toNewGame, 1, menuFrame + 400);
  ASSERT_GT(s1, 0) << "no new game: " << err;
  // The walk left runs on until the elevator hall begins; then it is cut
  // there, so that no hotel key reaches into the first level.
  const int64_t f4 = SceneStart(toNewGame + HotelKeys(s1, s1 + 3000), 4, s1 + 3000);
  ASSERT_GT(f4, 0) << "the hotel part did not reach the taxi";
  std::string script = toNewGame + HotelKeys(s1, f4 - 1);

  int64_t start = f4;
  for (int scene = 4; scene <= 7; ++scene) {
    const std::string name =
        "scene" + std::to_string(scene) + "-slowdown" + std::to_string(p.slowdown) + ".input";
    script += "# " + name + " from frame " + std::to_string(start) + "\n";
    script += playthrough_test::ShiftedInput(winning / name, start);
    if (scene == 7) break;
    start = SceneStart(script, scene + 1, start + 20000);
    ASSERT_GT(start, 0) << "scene " << scene << " was not won";
  }
  for (const char* key : kDeveloperKeys) {
    EXPECT_EQ(script.find(key), std::string::npos) << key;
  }

  // TARVOLA_PLAYTHROUGH_OUT=FOLDER keeps the joined input for a person to
  // replay with --input.
  // The folder is made when missing; a file that cannot be written fails.
  if (const char* keep = std::getenv("TARVOLA_PLAYTHROUGH_OUT")) {
    std::error_code made;
    fs::create_directories(keep, made);
    const fs::path kept = fs::path(keep) / (std::string(p.program) + "-slowdown" +
                                            std::to_string(p.slowdown) + p.language + ".input");
    std::ofstream out(kept);
    out << script;
    out.close();
    ASSERT_TRUE(out) << "TARVOLA_PLAYTHROUGH_OUT: cannot write " << kept
                     << (made ? " (" + made.message() + ")" : "");
  }

  // The whole game in one run, to its end, its sound recorded: at the
  // default effects volume nothing reaches the clamp, and the mix keeps
  // clear of the output limiter's ceiling (0.3 dB under full scale), also in
  // the system's hall, so the mastering alone holds the loudest fight.
  const fs::path mix = dir / "mix.wav";
  ASSERT_EQ(Run(Lang() + "--audio-out " + mix.string(), script, p.program), 0) << err;
  const int story = Find("story");
  ASSERT_GE(story, 0);
  EXPECT_EQ(trace[story].Field("language"), *p.language ? p.language : "ko");
  mixlevels::MixLevels levels;
  std::string error;
  ASSERT_TRUE(mixlevels::MeasureMix(mix.string(), levels, error)) << error;
  EXPECT_GT(levels.seconds.size(), 100u);
  EXPECT_EQ(levels.whole.clipped, 0u);
  EXPECT_LT(levels.whole.PeakDbfs(), -1.0);
  fs::remove(mix);
  std::string scenes;
  for (const auto& line : All("scene")) scenes += std::to_string(line.Number("scene"));
  EXPECT_EQ(scenes, "12134567");
  EXPECT_GE(Find("music", "ending.bgm"), 0);
  EXPECT_GE(Find("music", "\"op\":\"play\",\"file\":\".\\\\stn101\\\\ending.bgm\""), 0);
  const int exit = Find("exit");
  ASSERT_GE(exit, 0);
  EXPECT_EQ(trace[exit].Number("code"), 0);
  EXPECT_EQ(trace[exit].Field("reason"), "");
  // The stage released its pictures once, after the ending.
  EXPECT_EQ(All("stage").size(), 1u);
  EXPECT_GT(Find("stage"), Find("music", "ending.bgm"));
  ExpectEveryOpenedFileListed();

  // Leaving through the exit question in each scene, on the way as this
  // run played it: the stage releases its 22 pictures once and the program
  // ends with code 0. The lobby asks only after its conversation.
  std::vector<int64_t> entries(8, -1);
  for (const auto& line : All("scene")) {
    const int64_t scene = line.Number("scene");
    if (scene >= 1 && scene <= 7 && entries[scene] < 0) entries[scene] = line.frame;
  }
  for (int scene = 1; scene <= 7; ++scene) {
    SCOPED_TRACE("exit question in scene " + std::to_string(scene));
    const int64_t esc = entries[scene] + (scene == 1 ? 120 : 30);
    const std::string leave = Truncated(script, esc - 1) + ScriptLine(esc, esc, "Esc") +
                              ScriptLine(esc + 1, esc + 1, "Ctrl");
    ASSERT_EQ(Run(Lang() + "--max-frames " + std::to_string(esc + 100), leave, p.program), 0)
        << err;
    const auto entered = All("scene");
    ASSERT_FALSE(entered.empty());
    EXPECT_EQ(entered.back().Number("scene"), scene);
    const auto released = All("stage");
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(released[0].Number("surfaces"), 22);
    const int end = Find("exit");
    ASSERT_GE(end, 0);
    EXPECT_EQ(trace[end].Field("reason"), "") << "ended by --max-frames, not by the question";
  }
}

std::string Name(const ::testing::TestParamInfo<Playthrough>& info) {
  std::string name =
      ProgramTestName(info.param.program) + "_slowdown" + std::to_string(info.param.slowdown);
  if (*info.param.language) name += std::string("_") + info.param.language;
  return name;
}

INSTANTIATE_TEST_SUITE_P(Programs, WholeGame,
                         ::testing::Values(Playthrough{"tarvola", 200, true, ""},
                                           Playthrough{"tarvola", 0, false, ""},
                                           Playthrough{"tarvola-stream", 200, false, ""},
                                           Playthrough{"tarvola-stream", 0, false, ""},
                                           Playthrough{"tarvola", 200, true, "en"},
                                           Playthrough{"tarvola-stream", 200, false, "en"}),
                         Name);

}  // namespace
