// The attract sequence: the makers' logo clip, the prologue's fading text
// screens over one picture with their music, and the opening clip.
#pragma once

#include <cstdint>

#include "engine/display/window.h"
#include "engine/media/media_window.h"

// One fade of a prologue screen: levels from first, by step, count frames.
struct FadeRun {
  int32_t first;
  int32_t step;
  int32_t frames;
};
inline constexpr FadeRun kCreditFadeIn{0, 5, 51};      // 0, 5, ..., 250
inline constexpr FadeRun kCreditFadeOut{255, -5, 52};  // 255, 250, ..., 0
inline constexpr FadeRun kPageFadeIn{0, 20, 13};       // 0, 20, ..., 240
inline constexpr FadeRun kPageFadeOut{255, -20, 13};   // 255, 235, ..., 15

inline constexpr uint64_t kCreditHold = 2000000;  // microseconds
inline constexpr uint64_t kPageHold = 20000000;

// Plays the whole sequence; Esc cuts the prologue short, Space or joystick
// button 1 each clip and each hold.
void PlayOpening(WindowHandle window, ProgramInstance instance);
