// Scene 1: the lobby of the Oklas Hotel. The first time, Serin briefs the
// hero in ten talk boxes that advance one per press; after that he walks
// right into the second room or left out to the taxi stop.
#include "engine/display/display.h"
#include "engine/input/keys.h"
#include "game/content/picture_pieces.h"
#include "game/content/story_language.h"
#include "game/content/talk_text.h"
#include "game/frontend/talk_box.h"
#include "game/stage/game_state.h"
#include "game/stage/pause.h"
#include "game/stage/scenes.h"
#include "game/stage/stage_common.h"
#include "game/stage/stage_resources.h"

namespace {

// Which portrait (1 the hero, 2 Serin) each conversation step shows.
constexpr int kConversationPortraits[10] = {2, 2, 2, 2, 2, 1, 2, 2, 1, 1};
constexpr int kConversationSteps = 10;
// Serin standing in the lobby, in front of the hero.
constexpr Rect kCompanionRect = PieceRect<Rect>(kCompanionFigure);
constexpr int kCompanionX = 300, kCompanionY = 304;

}  // namespace

void SceneHotelLobby(WindowHandle window) {
  GameState& g = gameState;
  StartSceneMusic(kHotelMusic);
  g.heroEnergy = kFullEnergy;
  WalkState walk{kPoseStand, kFacingLeft, 0};
  stage.spriteRecords[kPoseStand].frame = 1;
  int32_t titleCounter = 0, titleColour = 0;
  // A held key or button advances the conversation once: both must have
  // been let go before the next press counts.
  bool spaceReleased = true, buttonReleased = true;

  for (;;) {
    if (StageMustEnd()) return;
    CopyFullScreen(stage.lobby1);
    DrawHero(window, walk.pose);
    if (g.companionShown == 1) {
      CopyToBackKeyed(kCompanionX, kCompanionY, stage.talkBoxSurface, kCompanionRect);
    }
    DrawTitleCard(window, titleCounter, titleColour, 200, 200, kLobbyTitleBand,
                  Story().labels->lobbyTitle, g.talkDone == 0);
    if (g.talkDone == 0) {
      if (g.talkStep < kConversationSteps) {
        ShowTalkBox(window, kTalkLobby, g.talkStep, kConversationPortraits[g.talkStep]);
      } else {
        g.talkDone = 1;
      }
    }
    JoyInfo joy;
    ReadJoystick(0, joy);
    if (InputAdvance(joy) && spaceReleased && buttonReleased) g.talkStep += 1;
    spaceReleased = !KeyHeld(platform::VK_SPACE);
    buttonReleased = joy.wButtons != 1;
    FlipScreen();
    if (!PauseIfAsked(window)) return;
    if (g.talkDone != 1) continue;

    // After the conversation the hero walks.
    ReadJoystick(0, joy);
    StandStill(walk);
    if (g.heroX > 515) {
      g.sceneSelector = 2;
      g.heroX = 0;
      g.heroY = 275;
      return;
    }
    if (g.heroX < -30) {
      g.sceneSelector = 3;
      g.heroX = 600;
      g.heroY = 300;
      return;
    }
    if (InputLeft(joy)) WalkStep(kFacingLeft, walk);
    if (InputRight(joy)) WalkStep(kFacingRight, walk);
    if (InputEscape(joy) && ConfirmExit(window) == ExitAnswer::kQuit) return;
  }
}
