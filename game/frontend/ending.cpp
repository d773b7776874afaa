#include "game/frontend/ending.h"

#include "game/stage/game_state.h"

void PlayEnding(WindowHandle) {
  gameState.stageEnd = 1;
  gameState.quitFlag = 1;
}
