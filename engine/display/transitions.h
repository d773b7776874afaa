// Two screen transitions that build the next picture in steps, flipping
// after each: pattern 1 blinds (ten passes of every tenth row), pattern 0
// blocks (four 5 x 5 quarters of every 10 x 10 cell).
#pragma once

#include "engine/display/display.h"

void WipeToSurface(WindowHandle window, int pattern, const SurfaceHandle& source);
void WipeFromScreen(WindowHandle window, int pattern);
