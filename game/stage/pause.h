// The pause, beyond the scenes' own rules: P, Pause (a pad's Start comes as
// Pause) or the window losing the keyboard stops the game where it is, with
// the last frame dimmed under "PAUSED", until the same key is pressed again
// or the window has the keyboard back. Music and effects stop and go on from
// where they were. The pause is no frame of the game: the frame count, the
// clocks and every trace event but its own "pause" events stay as they
// would have been without it.
#pragma once

#include "engine/display/window.h"

struct PauseSettings {
  bool onFocusLoss = true;  // settings.txt: pause_on_focus_loss = off turns it off
};
extern PauseSettings pauseSettings;

// Forgets presses of the pause keys made before the stage (menus, clips).
void ForgetPausePresses();
// Called by a scene after its frame is shown: pauses when asked and returns
// when play goes on. False when the program must end meanwhile.
bool PauseIfAsked(WindowHandle window);
