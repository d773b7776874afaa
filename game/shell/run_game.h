// The game from start to end: start-up, the opening and the title, the
// outer loop of the top menu, the new game, and the teardown.
#pragma once

#include "engine/media/media_window.h"

// Runs the whole game on a started platform; returns the exit code.
int RunGame(ProgramInstance instance);
