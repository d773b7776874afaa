// The options page: the effects volume, the game speed, the joystick switch,
// back to the top menu, and leaving the program.
#pragma once

#include <cstdint>

#include "engine/display/window.h"
#include "game/frontend/config.h"

enum : int32_t {
  kOptionVolume = 1,
  kOptionSpeed = 2,
  kOptionJoystick = 3,
  kOptionBack = 4,
  kOptionLeave = 5,
};

inline constexpr int kVolumeKnobY = 140;
inline constexpr int kSpeedKnobY = 205;
inline constexpr int kSwitchX = 300;
inline constexpr int kSwitchY = 267;

// Where the sliders' knobs are drawn: x 304 at one end, 570 at the other.
int64_t VolumeKnobX(int32_t volumeLevel);
int64_t SpeedKnobX(int32_t slowdown);

// What the left and right arrows do to the settings on an item.
void OptionLeft(int32_t item, ConfigRecord& record);
void OptionRight(int32_t item, ConfigRecord& record);

// Runs the page until it is left: 1 back to the top menu, 0 leave the
// program. The settings are saved on the way out.
int RunOptionsMenu(WindowHandle window);
