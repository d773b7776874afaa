#include "game/stage/game_state.h"
#include "game/stage/scenes.h"

void SceneTaxiStop(WindowHandle) {
  gameState.stageEnd = 1;
  gameState.quitFlag = 1;
}
