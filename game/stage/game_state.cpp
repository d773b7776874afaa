/*
 * Defines the state object the scenes share and resets part of it for a new game.
 */
#include "game/stage/game_state.h"

#include <algorithm>

#include "game/frontend/config.h"

GameState gameState;

void NewGameReset() {
  gameState.gameRunning = 1;
  gameState.sceneSelector = 1;
  gameState.eventFlags.fill(0);
  gameState.worldX = 100;
  gameState.scrollX = 0;
  const int32_t s = configRecord.slowdown;
  // A slowdown of 90 gives 10 - 3 = 7 here and 30 - 9 = 21 for running.
  gameState.walkSpeed = std::max(10 - s / 30, 2);
  gameState.runSpeed = std::max(30 - s / 10, 6);
}
