// The pieces of the combat scenes that more than one scene file uses: the
// frame routine that the B70 floor and the power passage share, fed by each
// scene's own data, and the elevator ride that ends the elevator hall.
#pragma once

#include <cstdint>

#include "engine/display/display.h"
#include "game/content/stage_labels.h"
#include "game/stage/combat_state.h"

struct LevelData {
  const CombatParams* params;
  // Scenery: the near pictures (left end, middle, right end) and the
  // foreground layer, all of the stage's pictures.
  SurfaceHandle* leftEnd;
  SurfaceHandle* middle;
  SurfaceHandle* rightEnd;
  SurfaceHandle* foreground;
  int32_t entryHeroY;
  int32_t remarkGroup;
  const char* StageLabels::*title;  // of the story's labels
  int skipKey;
  int32_t nextScene;
};

// The two levels that run on it: the B70 floor (scene 5) and the power
// passage (scene 6).
extern const LevelData kB70FloorLevel;
extern const LevelData kPowerPassageLevel;

// Runs a scrolling level with a foreground layer from its start until it ends,
// restarts elsewhere or the player leaves.
void RunCombatLevel(WindowHandle window, const LevelData& level);
// A frame's drawing, in the two halves that the opening remark comes
// between: the scenery, the alarm (every 150th frame) and the hero; then the
// enemies, the shot, the title, the banner, the foreground and the energy.
void DrawLevelBack(WindowHandle window, const LevelData& level, int32_t& alarm);
void DrawLevelFront(WindowHandle window, const LevelData& level);

// The ride down from floor 152 to -70 with the running floor counter, then
// the arrival. False when the program must end.
bool ElevatorRide(WindowHandle window, const SurfaceHandle& shaft, const SurfaceHandle& cabin);
