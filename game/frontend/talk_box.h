// The dialogue window the scenes show over their picture: a darkened band,
// the frame, the speaker's portrait and name, and three lines of text. It
// draws into the back buffer only; the caller flips and waits.
#pragma once

#include "engine/display/window.h"

// group 0..49 and entry 0..49 select the TalkTable entry; portrait 1 (the
// hero) or 2 (the companion) shows that portrait and name, any other value
// neither. Only while the stage's pictures are loaded.
void ShowTalkBox(WindowHandle window, int group, int entry, int portrait);
