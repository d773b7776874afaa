// What every screen of the front end shares: it names itself in the trace
// when it starts, and its loop ends at once when the program must end (the
// window was closed, a fatal error released the display, a signal came).
#pragma once

// Writes a "screen" event with the screen's name.
void TraceScreen(const char* name);

// True when the screen must stop drawing and return.
bool ScreenMustEnd();
