// The seven scenes of the stage. The stage driver calls the one that
// `sceneSelector` names; each returns once it has named its successor in
// `sceneSelector` or set `stageEnd`.
#pragma once

#include "engine/display/window.h"

void SceneHotelLobby(WindowHandle window);    // 1: hotel lobby, the conversation
void SceneLobbyRoom(WindowHandle window);     // 2: second lobby room, the wallet
void SceneTaxiStop(WindowHandle window);      // 3: taxi stop and the ride
void SceneElevatorHall(WindowHandle window);  // 4: elevator hall and the ride down
void SceneB70Floor(WindowHandle window);      // 5: B70 floor
void ScenePowerPassage(WindowHandle window);  // 6: power passage
void SceneSystemFight(WindowHandle window);   // 7: the fight with the system
