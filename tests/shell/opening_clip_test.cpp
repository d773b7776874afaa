// The opening clip fills the middle 360 rows of the screen; the bars above
// and below it are black, not what is left of the prologue's picture.
#include "tests/shell/program_run.h"

namespace shell_test {
namespace {

using OpeningClip = ProgramRun;

TEST_F(OpeningClip, PlaysBetweenBlackBars) {
  // Space through the prologue's pauses, then let go: the clip plays on.
  ASSERT_EQ(Run("--max-frames 720 --snap 700", "0-400 Space\n"), 0) << err;
  const int clip = Find("screen", "\"screen\":\"opening clip\"");
  ASSERT_GE(clip, 0);
  ASSERT_LT(trace[clip].frame, 700);
  EXPECT_LT(Find("media", "\"op\":\"stop\"", clip), 0) << "the clip still plays at frame 700";
  const std::vector<uint16_t> frame = Snapshot(700);
  ASSERT_EQ(frame.size(), 640u * 480u);
  int lit = 0, barsLit = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      const bool bar = y < 60 || y >= 420;
      if (frame[y * 640 + x] != 0) (bar ? barsLit : lit) += 1;
    }
  }
  EXPECT_EQ(barsLit, 0);
  EXPECT_GT(lit, 640 * 360 / 2);
}

}  // namespace
}  // namespace shell_test
