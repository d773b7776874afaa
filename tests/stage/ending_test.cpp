// The ending: its pages, their timing, their music, and the text table's
// fixed shape.
#include "game/frontend/ending.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/display/display.h"
#include "engine/platform/trace.h"
#include "game/content/ending_text.h"
#include "game/content/scene_messages.h"
#include "game/content/story_language.h"
#include "game/stage/game_state.h"
#include "tests/stage/stage_fixture.h"
#include "tests/support/png_pixels.h"

namespace {

using stage_testing::StageTest;

TEST(EndingText, EveryLineIsFortyNineBytes) {
  for (size_t i = 0; i < EndingLines.size(); ++i) {
    EXPECT_EQ(std::strlen(EndingLines[i]), kEndingLineBytes) << i;
  }
  // The table is flat with five lines to a page, so 6 * 5 + 3 is entry 33, the fourth line of page
  // 6 counted from 0. The 31 bytes compared are 14 spaces plus 17 characters.
  EXPECT_EQ(std::string(EndingLines[6 * 5 + 3]).substr(0, 31),
            std::string(14, ' ') + "To Be Continue...");
  EXPECT_EQ(std::string(EndingLines[7 * 5 + 0]).substr(0, 21), " Special Thanks to...");
  EXPECT_EQ(std::string(EndingLines[0]), std::string(49, ' '));
}

TEST(SceneMessages, WalletAndElevenSystemLinesThenEmpty) {
  for (int i = 0; i < kSceneMessageCount; ++i) {
    const size_t length = std::strlen(sceneMessages[i]);
    EXPECT_LE(length, kSceneMessageLimit) << i;
    EXPECT_EQ(length > 0, i <= 11) << i;
  }
}

class Ending : public StageTest {
 protected:
  // Counts the traced waits of one length that were, or were not, cut short. "us" is the length
  // asked for, so a cut wait still matches its full length.
  int64_t WaitsOf(uint64_t us, bool cut) {
    int64_t n = 0;
    for (const auto& w : Events("wait")) {
      const bool wasCut = w.find("\"cut\":true") != std::string::npos;
      n += Field(w, "us") == static_cast<int64_t>(us) && wasCut == cut;
    }
    return n;
  }
};

// Without a key: eight pages of 13 + 13 frames with an 8-second hold each,
// then 5 seconds; the ending's music loaded, played and stopped.
TEST_F(Ending, EightPagesWithTheirHoldsAndMusic) {
  Start("");
  gameState.sceneSelector = 7;
  PlayEnding(window);
  EXPECT_EQ(gameState.stageEnd, 1);
  EXPECT_EQ(gameState.quitFlag, 1);
  // 8 pages of 26 frames make 208; the holds add no frames of their own.
  EXPECT_EQ(platform::FrameCount(), 8u * 26u);
  EXPECT_EQ(WaitsOf(8000000, false), 8);
  EXPECT_EQ(WaitsOf(5000000, false), 1);
  std::string ops;
  for (const auto& m : Events("music")) {
    if (m.find("ending.bgm") != std::string::npos) ops += TextField(m, "op") + " ";
  }
  EXPECT_EQ(ops, "load play stop ");
}

TEST_F(Ending, HoldingSpaceLeavesOnlyTheFades) {
  // The last fade-in frames of pages 0, 5, 6 and 7 kept for a look.
  Start("0-1000 Space", 200, {13, 143, 169, 195});
  PlayEnding(window);
  // Space shortens the waits but drops no fade frame, so the count stays at 208, well inside the
  // scripted 0-1000.
  EXPECT_EQ(platform::FrameCount(), 8u * 26u);
  EXPECT_EQ(WaitsOf(8000000, true), 8);
  EXPECT_EQ(WaitsOf(5000000, true), 1);
}

// The closing page's "To Be Continue..." line (rows 251 to 266, alone there)
// as the Korean story has always drawn it; the English story's "To Be
// Continued..." starts at the same place and differs only from its
// fifteenth letter's cell on (x = 242 + 14 x 8).
TEST_F(Ending, ClosingLineStaysInKoreanAndIsMendedInPlaceInEnglish) {
  constexpr uint64_t kClosingPageIn = 6 * 26 + 13;
  std::vector<uint16_t> rows[2];
  for (StoryLanguage language : {StoryLanguage::kKorean, StoryLanguage::kEnglish}) {
    SelectStoryLanguage(language);
    Start("0-1000 Space", 200, {kClosingPageIn});
    PlayEnding(window);
    int width = 0, height = 0;
    const auto frame = testing_support::ReadPngAsRgb565(SnapPath(kClosingPageIn), width, height);
    ASSERT_EQ(frame.size(), 640u * 480u);
    rows[static_cast<int>(language)].assign(frame.begin() + 251 * 640, frame.begin() + 267 * 640);
    TearDown();
  }
  SelectStoryLanguage(StoryLanguage::kKorean);
  EXPECT_EQ(platform::FrameCrc32(rows[0].data(), rows[0].size()), 1412966418u);
  int firstDifference = 640;
  for (size_t i = 0; i < rows[0].size(); ++i)
    if (rows[0][i] != rows[1][i])
      firstDifference = std::min(firstDifference, static_cast<int>(i % 640));
  EXPECT_EQ(firstDifference, 242 + 14 * 8);
}

TEST_F(Ending, ProgramEndStopsItAtOnce) {
  Start("");
  platform::AddPresentOverlay([](uint16_t*, int) {
    if (platform::FrameCount() == 20) platform::RequestProgramEnd();
  });
  PlayEnding(window);
  // Frame 20 lies in the first page's fade-out, frames 14 to 26. The count staying at 20 shows
  // that no further frame was presented after the request.
  EXPECT_EQ(platform::FrameCount(), 20u);
  EXPECT_EQ(gameState.quitFlag, 1);
}

}  // namespace
