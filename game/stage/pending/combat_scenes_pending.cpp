// Stand-ins for the four combat scenes until their own files exist: each
// ends the stage at once. The build drops this file as soon as
// scene_elevator.cpp, scene_b70.cpp, scene_power.cpp and scene_system.cpp
// are all in game/stage.
#include "game/stage/game_state.h"
#include "game/stage/scenes.h"

namespace {
void EndStageHere() {
  gameState.stageEnd = 1;
  gameState.quitFlag = 1;
}
}  // namespace

void SceneElevatorHall(WindowHandle) { EndStageHere(); }
void SceneB70Floor(WindowHandle) { EndStageHere(); }
void ScenePowerPassage(WindowHandle) { EndStageHere(); }
void SceneSystemFight(WindowHandle) { EndStageHere(); }
