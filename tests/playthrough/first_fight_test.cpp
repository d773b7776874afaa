// A new player's first fight, played by the real program from a new game:
// the committed plays of tests/combat (first_fight_test.cpp) after the
// hotel. Following the gunmen's rule clears the elevator hall without the
// assist; only walking right and firing at a crouched guard reaches B70
// with the assist, and falls in the hall without it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/playthrough/to_the_hall.h"

namespace {

namespace fs = std::filesystem;

using FirstFight = playthrough_test::HallRun;

TEST_F(FirstFight, TheRuleClearsTheHallAndTheAssistHelpsAPlainerPlay) {
  const fs::path inputs = fs::path(TARVOLA_SOURCE_DIR) / "tests/combat/winning";
  struct Case {
    const char* file;
    const char* args;
    bool reachesB70;
  } cases[] = {
      {"first-fight-rule-slowdown200.input", "", true},
      {"first-fight-assisted-slowdown200.input", "--assist", true},
      {"first-fight-assisted-slowdown200.input", "", false},
  };
  int64_t hall = 0;
  const std::string toHall = ToTheElevatorHall("", hall);
  ASSERT_GT(hall, 0) << err;
  for (const Case& c : cases) {
    const std::string play = playthrough_test::ShiftedInput(inputs / c.file, hall);
    ASSERT_FALSE(play.empty()) << c.file;
    // The hall's fight and ride take some 1,500 frames; B70's first frames
    // follow.
    ASSERT_EQ(
        Run(std::string(c.args) + " --max-frames " + std::to_string(hall + 2000), toHall + play), 0)
        << err;
    EXPECT_EQ(FirstFrame("scene", "\"scene\":5") > hall, c.reachesB70) << c.file << " " << c.args;
    // Reached, the hall was played once: no game over sent it back.
    if (c.reachesB70) {
      EXPECT_EQ(All("scene", "\"scene\":4").size(), 1u) << c.file;
    }
  }
}

}  // namespace
