// The title screen: the logo over a band that scrolls without end, a
// blinking prompt and the title music, until Space or joystick button 1.
// Left alone for four scroll passes it plays the opening again.
#pragma once

#include <cstdint>

#include "engine/display/window.h"
#include "engine/media/media_window.h"

inline constexpr int32_t kTitleScrollWidth = 640;        // frames of one scroll pass
inline constexpr int32_t kTitlePassesBeforeOpening = 3;  // passes 0..3, then the opening
inline constexpr int32_t kPromptShownFrames = 16;
inline constexpr int32_t kPromptCycleFrames = 31;

void ShowTitle(WindowHandle window, ProgramInstance instance);
