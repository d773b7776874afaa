/*
 * Holds the shared joystick state and gives callers a complete reading in every case, falling back
 * to the centre without one.
 */
#include "engine/input/joystick.h"

InputState input;

void ReadJoystickCaps() {
  for (int id = 0; id < 2; ++id) {
    JoyCaps caps;
    if (platform::JoyGetDevCaps(id, caps)) input.joyCaps[id] = caps;
  }
}

void ReadJoystick(int id, JoyInfo& reading) {
  const JoyInfo centred{0x8000, 0x8000, 0x8000, 0};
  if (input.joystickEnabled == 0) {
    reading = centred;
    return;
  }
  JoyInfo fresh;
  reading = platform::JoyGetPos(id, fresh) ? fresh : centred;
}
