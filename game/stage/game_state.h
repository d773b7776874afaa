// What the scenes share for the whole run: the game's global state, with the
// values it has when the program starts.
#pragma once

#include <array>
#include <cstdint>

struct GameState {
  int32_t gameRunning = 0;
  int32_t sceneSelector = 0;              // 1..7, the scene the stage driver runs next
  int32_t quitFlag = 0;                   // the player left, or the game was finished
  int32_t stageEnd = 0;                   // the stage driver's dispatch loop ends
  std::array<uint8_t, 100> eventFlags{};  // [0]: the wallet was picked up
  int32_t walkSpeed = 10;
  int32_t runSpeed = 20;
  int32_t heroX = 0;
  int32_t heroY = 0;
  int32_t worldX = 0;
  int32_t scrollX = 0;
  int32_t heroEnergy = 0;
  int32_t currentMusic = 0;  // 1001 bgm01, 1002 bgm02, 0 none known
  uint8_t talkStep = 0;
  uint8_t talkDone = 0;
  uint8_t companionShown = 1;
  uint8_t heroUpright = 1;
  uint8_t shotToggle = 1;
  int32_t shotLeftEnd = 0;
  int32_t shotRightEnd = 640;
  int32_t shotStartX = 0;
  int32_t shotY = 300;
};
extern GameState gameState;

// The hero's full energy (the bar's 400 pixels), and what he has after a
// game over in the power passage or the system's hall.
inline constexpr int32_t kFullEnergy = 200;
inline constexpr int32_t kRestartEnergy = 100;

// Starts a new game from the configuration's `slowdown`.
void NewGameReset();
