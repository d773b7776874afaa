// Closing the window ends `tarvola` at once from any screen, through its
// teardown, with exit code 0.
#include "tests/shell/program_run.h"

namespace shell_test {
namespace {

using Close = ProgramRun;

TEST_F(Close, EveryScreenEndsAtTheCloseThroughTheTeardown) {
  struct Case {
    const char* screen;
    std::string script;
    int64_t closeAt;
  } cases[] = {
      {"logo clip", "", 100},
      {"prologue fade", "", 750},
      {"credit hold", "", 770},
      {"story page hold", "", 1144},
      {"opening clip", "", 1300},
      {"title", "0-3 Space\n4-6 Esc\n8 Space\n", 30},
      {"top menu", "0-3 Space\n4-6 Esc\n7 Space\n9 Space\n", 30},
      {"options", "0-3 Space\n4-6 Esc\n7 Space\n9 Space\n20 Down\n25 Down\n30 Enter\n35 Right\n",
       40},
  };
  for (const auto& c : cases) {
    // The close goes in as the script's last line, so the title case ends with "30 Close".
    const std::string script = c.script + std::to_string(c.closeAt) + " Close\n";
    ASSERT_EQ(Run("--max-frames 5000", script), 0) << c.screen << "\n" << err;
    const int display = Find("shutdown", "\"part\":\"display\"");
    const int sound = Find("shutdown", "\"part\":\"sound\"");
    const int exit = Find("exit");
    // With display at 0 or above, the two rising comparisons below also show that the sound and
    // exit events were found.
    ASSERT_GE(display, 0) << c.screen;
    EXPECT_LT(display, sound) << c.screen;
    EXPECT_LT(sound, exit) << c.screen;
    // The 5000-frame cap must not be what ended the run.
    EXPECT_EQ(trace[exit].text.find("max-frames"), std::string::npos) << c.screen;
    EXPECT_GE(trace[exit].frame, c.closeAt) << c.screen;
    EXPECT_LE(trace[exit].frame, c.closeAt + 1) << c.screen;
  }
  // Looks at the file left by the last case, options: its one Right at frame 35 must be stored
  // although the close at 40 came with the page still open.
  EXPECT_EQ(ConfigBytes(), ConfigFile(310, 200, 0)) << "closing the options page kept its value";
}

}  // namespace
}  // namespace shell_test
