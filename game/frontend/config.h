// The three settings kept in Tarvola.cfg: 12 bytes, three little-endian
// signed 32-bit values in this order.
#pragma once

#include <cstdint>

struct ConfigRecord {
  int32_t volumeLevel = 300;  // 0..400, effects' volume
  int32_t slowdown = 200;     // 0..200, the game's slowness
  int32_t joystickSwitch = 0; // 1 = the joystick is read
};
extern ConfigRecord configRecord;
