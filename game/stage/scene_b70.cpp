// Scene 5, the B70 floor: the elevator's arrival, an alarm, and grabbers.
#include "engine/input/keys.h"
#include "game/stage/combat_level.h"
#include "game/stage/scenes.h"
#include "game/stage/stage_resources.h"

// The table holds the addresses of the picture handles and a pointer to the title's member, not
// their contents, so building it needs no loaded picture and no chosen language; both are looked
// up when the level runs.
const LevelData kB70FloorLevel{&kB70FloorParams,
                               &stage.mdbr01,
                               &stage.mdbr02,
                               &stage.mdbr03,
                               &stage.mdbr04,
                               295,
                               3,
                               &StageLabels::b70FloorTitle,
                               platform::VK_PRIOR,
                               6};

void SceneB70Floor(WindowHandle window) { RunCombatLevel(window, kB70FloorLevel); }
