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

// What a script says for one frame, as every back end that plays it reads
// it: whether a rule holds the key, whether a rule presses the close button,
// and the joystick reading of the last rule for that joystick (false, info
// untouched, when none covers the frame).
bool ScriptHoldsKey(const InputScript& script, int vk, uint64_t frame);
bool ScriptClosesWindow(const InputScript& script, uint64_t frame);
bool ScriptJoystick(const InputScript& script, int id, uint64_t frame, JoyInfo& info);

}  // namespace platform
