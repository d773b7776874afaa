// The stage: loads its pictures, sprites and sounds, runs the scene that
// `sceneSelector` names until `stageEnd`, and releases what it loaded.
#pragma once

#include "engine/display/window.h"

void RunStage(WindowHandle window);
