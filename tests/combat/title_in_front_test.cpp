// On the levels with a foreground (B70, the power passage), the title card
// and GAME OVER stand in front of it: the pillar that passes in front of the
// hero cuts no letters out of them.
#include <gtest/gtest.h>

#include "engine/display/drawing.h"
#include "game/stage/game_state.h"
#include "game/stage/scenes.h"
#include "game/stage/stage_resources.h"
#include "tests/combat/combat_fixture.h"

namespace combat_test {
namespace {

using TitleInFront = CombatTest;

TEST_F(TitleInFront, TheTitleAndGameOverAreDrawnOverTheForeground) {
  for (void (*scene)(WindowHandle) : {SceneB70Floor, ScenePowerPassage}) {
    NewGame(200);
    gameState.heroEnergy = 200;
    gameState.currentMusic = 1002;
    const uint64_t start = Frame();
    // Frame 50 of the title (colour level 100), then the energy gone at
    // frame 60 and the banner's last picture from its 31st frame on.
    backend->keep = {start + 50, start + 100};
    backend->afterPresent = [&](uint64_t frame) {
      if (frame - start == 60) gameState.heroEnergy = 0;
    };
    Script("");
    scene(window);
    backend->afterPresent = nullptr;
    const std::vector<uint16_t>& title = backend->kept[start + 50];
    ASSERT_EQ(title.size(), 640u * 480u);
    const uint16_t outline = static_cast<uint16_t>(PackRgb565(100, 0, 100));
    const uint16_t plain = static_cast<uint16_t>(PackRgb565(100, 100, 100));
    int cut = 0;
    for (int y = 195; y <= 221; ++y) {
      for (int x = 130; x <= 499; ++x) {
        const uint16_t p = title[y * 640 + x];
        if ((p >> 8) != 1 && p != outline && p != plain) ++cut;
      }
    }
    EXPECT_EQ(cut, 0) << "title band pixels not darkened nor letters";
    const std::vector<uint16_t>& banner = backend->kept[start + 100];
    const Rect r = stage.gameOverRects[3];
    int shown = 0, hidden = 0;
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) {
        const uint16_t p = stage.enemy1->pixels[y * (stage.enemy1->pitch / 2) + x];
        if (p == 0) continue;
        (banner[(200 + y - r.top) * 640 + 180 + x - r.left] == p ? shown : hidden) += 1;
      }
    }
    EXPECT_GT(shown, 1000);
    EXPECT_EQ(hidden, 0);
  }
}

}  // namespace
}  // namespace combat_test
