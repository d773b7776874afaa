// The ending: eight pages of text fading in and out over the ending
// picture with the ending music. The game is finished once it starts:
// `stageEnd` and `quitFlag` are set, and the program ends after it.
#pragma once

#include "engine/display/window.h"

void PlayEnding(WindowHandle window);
