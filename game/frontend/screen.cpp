/*
 * Emits a screen's trace event and folds an end request and an unusable display into one test.
 */
#include "game/frontend/screen.h"

#include "engine/display/display.h"
#include "engine/platform/messages.h"
#include "engine/platform/trace.h"

void TraceScreen(const char* name) { platform::TraceEvent("screen", {{"screen", name}}); }

bool ScreenMustEnd() { return platform::ProgramEndRequested() || !DisplayUsable(); }
