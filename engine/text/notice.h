// The notice line: one line of system-font text over the wait image, shown
// at once ("Loading..." between stages).
#pragma once

#include "engine/display/display.h"

// The wait image lives here rather than in the shell so that the notice
// needs nothing from the game: the shell loads it at start-up with
// LoadZgf(window, ".\common\waitmsg.stg", notice.waitSurface, 0) and it stays
// until the display is shut down.
struct NoticeState {
  SurfaceHandle waitSurface;
};
extern NoticeState notice;

inline constexpr int kNoticeY = 400;
// RGB(155, 255, 155) on black.
inline constexpr int32_t kNoticeTextColour = 0x9FF3;
inline constexpr int32_t kNoticeBackColour = 0x0000;

// Left edge of a notice of n bytes: centred for 8-pixel characters.
constexpr int NoticeX(size_t n) { return 8 * (40 - static_cast<int>(n / 2)); }

// Copies the wait image to the back buffer, writes the text at
// (NoticeX(n), 400) in light green on an opaque black band and flips.
void ShowNotice(const char* text);
