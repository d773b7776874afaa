// The headless display every drawing benchmark shares. It is brought up
// once and never torn down, so the benchmarks run in any order: each one
// asks for it again, which points the platform back at its back end (an
// audio benchmark starts another) and brings it up anew should an earlier
// benchmark have lost it.
#pragma once

#include "engine/display/window.h"

namespace bench {

// The window of the display, or null when it did not start.
WindowHandle UseBenchDisplay();

// The generated fonts and the B70 stage pictures on the shared display;
// false when they did not load.
bool LoadBenchStage();

}  // namespace bench
