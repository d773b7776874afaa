// Joystick 0 with its on/off switch, and the direction and button tests
// that every screen writes out.
#pragma once

#include <cstdint>

#include "engine/platform/platform.h"

using platform::JoyCaps;
using platform::JoyInfo;

struct InputState {
  JoyCaps joyCaps[2] = {};
  int32_t joystickEnabled = 0;
};
extern InputState input;

// Reads the capabilities of joysticks 0 and 1 once; a missing one keeps
// its record as it was.
void ReadJoystickCaps();
// The centred reading with no buttons when the switch is off or the system
// has no reading; the system's reading otherwise.
void ReadJoystick(int id, JoyInfo& reading);

// Direction tests of joystick 0 against its capabilities (unsigned, as the
// classic records are).
inline bool JoyLeft(const JoyInfo& r) { return r.wXpos < input.joyCaps[0].wXmin + 10000u; }
inline bool JoyRight(const JoyInfo& r) { return r.wXpos > input.joyCaps[0].wXmax - 10000u; }
inline bool JoyUp(const JoyInfo& r) { return r.wYpos < input.joyCaps[0].wYmin + 10000u; }
inline bool JoyDown(const JoyInfo& r) { return r.wYpos > input.joyCaps[0].wYmax - 10000u; }
