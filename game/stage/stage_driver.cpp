#include "game/stage/stage_driver.h"

#include "game/stage/game_state.h"

// Until the scenes exist the stage ends at once and takes the program with it.
void RunStage(WindowHandle) {
  gameState.stageEnd = 1;
  gameState.quitFlag = 1;
}
