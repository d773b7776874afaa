// The hotel part played through in one run, as a player would: the whole
// conversation, right into the second room for the wallet, back through
// the lobby to the taxi stop and away in the taxi. Snapshots of each scene
// are kept with TARVOLA_KEEP_SNAPS=1 for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/messages.h"
#include "engine/platform/platform.h"
#include "game/stage/game_state.h"
#include "game/stage/stage_driver.h"
#include "tests/stage/stage_fixture.h"

namespace {

using stage_testing::StageTest;

class HotelWalkthrough : public StageTest {};

TEST_F(HotelWalkthrough, ConversationWalletTaxi) {
  std::string script;
  for (int press = 0; press < 10; ++press) script += std::to_string(10 + 10 * press) + " Space\n";
  script += "110-200 Right+Space\n210-420 Left\n";
  const std::set<uint64_t> snaps = {1,   5,   55,  85,  118, 150, 160, 161,
                                    200, 260, 300, 340, 370, 420, 500, 600};
  Start(script, 0, snaps);
  // The walk ends where the elevator hall begins.
  platform::AddPresentOverlay([](uint16_t*, int) {
    if (gameState.sceneSelector == 4) platform::RequestProgramEnd();
  });
  RunStage(window);
  std::vector<int64_t> scenes;
  for (const auto& line : Events("scene")) scenes.push_back(Field(line, "scene"));
  EXPECT_EQ(scenes, (std::vector<int64_t>{1, 2, 1, 3, 4}));
  EXPECT_EQ(gameState.eventFlags[0], 1);
  EXPECT_EQ(gameState.talkDone, 1);
  for (uint64_t frame : snaps) EXPECT_TRUE(std::filesystem::exists(SnapPath(frame))) << frame;
}

}  // namespace
