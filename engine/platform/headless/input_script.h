// Scripted input for the headless back end: one rule a line,
//   FRAME[-LAST] Key[+Key...]     keys held during those frames
//   FRAME[-LAST] joy [ID] X Y BUTTONS   a joystick reading (ID 0 when left out)
//   FRAME[-LAST] Close            the window's close button, pressed once
// '#' starts a comment.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/platform.h"

namespace platform {

struct InputRule {
  uint64_t first = 0, last = 0;
  std::vector<int> keys;  // virtual-key codes
  bool close = false;     // presses the window's close button
  bool joystick = false;
  int joyId = 0;
  JoyInfo joy;
};

struct InputScript {
  std::vector<InputRule> rules;
  std::vector<int> allKeys;  // every key any rule names
  bool mentionsJoystick = false;
};

// Parses script text; on a bad line returns false with "line N: reason".
bool ParseInputScript(const std::string& text, InputScript& script, std::string& error);
// Reads and parses a script file (refused above 1 MiB).
bool LoadInputScript(const std::string& path, InputScript& script, std::string& error);

}  // namespace platform
