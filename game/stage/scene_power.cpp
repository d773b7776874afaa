// Scene 6, the power passage to the system's hall; a game over here or in the
// hall starts it again with half the energy.
#include "engine/input/keys.h"
#include "game/stage/combat_level.h"
#include "game/stage/scenes.h"
#include "game/stage/stage_resources.h"

const LevelData kPowerPassageLevel{&kPowerPassageParams,
                                   &stage.mdbb01,
                                   &stage.mdbb02,
                                   &stage.mdbb03,
                                   &stage.mdbb04,
                                   297,
                                   8,
                                   &StageLabels::powerPassageTitle,
                                   platform::VK_NEXT,
                                   7};

void ScenePowerPassage(WindowHandle window) { RunCombatLevel(window, kPowerPassageLevel); }
