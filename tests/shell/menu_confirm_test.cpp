// Both game programs: a confirm still held when the top menu starts (the
// Enter that left the options page, the button 1 that left the title) does
// not confirm the menu's item; only a press after its release does.

#include "tests/shell/program_run.h"

namespace shell_test {
namespace {

struct Route {
  const char* program;
  // Through the openings to the title; `title` is the title's first frame.
  const char* toTheTitle;
  int64_t title;
};
void PrintTo(const Route& r, std::ostream* os) { *os << r.program; }

// Each program's opening differs: `tarvola` skips its clips at once, the
// streaming build's prologue needs Esc after its first fade.
constexpr Route kRoutes[] = {
    {"tarvola", "0-3 Space\n4-6 Esc\n8 Space\n", 8},
    {"tarvola-stream", "0-2 Space\n45-60 Esc\n100 Space\n", 100},
};

class MenuConfirm : public ProgramRun, public ::testing::WithParamInterface<Route> {
 protected:
  void SetUp() override {
    ProgramRun::SetUp();
    if (!ProgramBuilt(GetParam().program)) GTEST_SKIP() << GetParam().program << " is not built";
  }
  std::vector<int64_t> Frames(const std::string& screen) const {
    std::vector<int64_t> frames;
    for (const auto& line : All("screen", "\"screen\":\"" + screen + "\"")) {
      frames.push_back(line.frame);
    }
    return frames;
  }
};

TEST_P(MenuConfirm, EnterHeldOnBackToMenuDoesNotReopenTheOptions) {
  const Route r = GetParam();
  const int64_t menu = r.title + 10;  // left with Space on the title's tenth frame
  const std::string script =
      r.toTheTitle + ScriptLine(menu, menu, "Space") + ScriptLine(menu + 10, menu + 10, "Down") +
      ScriptLine(menu + 15, menu + 15, "Down") +
      ScriptLine(menu + 20, menu + 20, "Enter") +  // the options page
      ScriptLine(menu + 30, menu + 30, "Down") + ScriptLine(menu + 32, menu + 32, "Down") +
      ScriptLine(menu + 34, menu + 34, "Down") +   // BACK TO MENU
      ScriptLine(menu + 40, menu + 54, "Enter") +  // held 15 frames
      ScriptLine(menu + 90, menu + 90, "Enter");   // a new press
  ASSERT_EQ(Run("--max-frames " + std::to_string(menu + 100), script, r.program), 0) << err;
  const auto menus = Frames("top menu");
  ASSERT_EQ(menus.size(), 2u);
  EXPECT_EQ(menus[0], menu);
  EXPECT_EQ(menus[1], menu + 40);
  const auto options = Frames("options");
  ASSERT_EQ(options.size(), 2u) << "options, top menu, options on consecutive frames";
  EXPECT_EQ(options[0], menu + 20);
  EXPECT_EQ(options[1], menu + 90) << "only the Enter pressed after the release confirms";
}

TEST_P(MenuConfirm, ButtonOneHeldFromTheTitleDoesNotConfirmTheMenu) {
  const Route r = GetParam();
  WriteConfig(300, 200, 1);
  const int64_t leave = r.title + 5;
  const std::string script =
      r.toTheTitle + ScriptLine(leave, leave + 15, "joy 0 32768 32768 1") +  // held 16 frames
      ScriptLine(leave + 25, leave + 25, "joy 0 32768 65535 0") +
      ScriptLine(leave + 30, leave + 30, "joy 0 32768 65535 0") +  // OPTIONS
      ScriptLine(leave + 40, leave + 40, "joy 0 32768 32768 1");
  ASSERT_EQ(Run("--max-frames " + std::to_string(leave + 60), script, r.program), 0) << err;
  EXPECT_EQ(Frames("top menu"), std::vector<int64_t>{leave});
  EXPECT_LT(Find("scene"), 0) << "the held button started a new game";
  // The buttons are read before the frame is drawn: a press shows one frame later.
  EXPECT_EQ(Frames("options"), std::vector<int64_t>{leave + 41});
}

TEST_P(MenuConfirm, SpaceLeavesTheTitleAndTheNextEnterConfirms) {
  const Route r = GetParam();
  const int64_t menu = r.title + 10;
  const std::string script =
      r.toTheTitle + ScriptLine(menu, menu + 1, "Space") + ScriptLine(menu + 2, menu + 2, "Enter");
  ASSERT_EQ(Run("--max-frames " + std::to_string(menu + 40), script, r.program), 0) << err;
  EXPECT_EQ(Frames("top menu"), std::vector<int64_t>{menu});
  const int scene = Find("scene", "\"scene\":1");
  ASSERT_GE(scene, 0);
  EXPECT_LE(trace[scene].frame, menu + 3) << "the first Enter after Space confirms at once";
}

std::string Name(const ::testing::TestParamInfo<Route>& info) {
  return ProgramTestName(info.param.program);
}

INSTANTIATE_TEST_SUITE_P(Programs, MenuConfirm, ::testing::ValuesIn(kRoutes), Name);

}  // namespace
}  // namespace shell_test
