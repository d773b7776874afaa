// Scripted input for the headless back end: one rule a line,
//   FIRST[-LAST] Key[+Key...]       keys held from FIRST to LAST
//   FIRST[-LAST] joy [ID] X Y BUTTONS   a joystick reading (ID 0 when left out)
//   FIRST[-LAST] Close              the window's close button, pressed once
//   START-END Wait                  a wait that began at the poll START ended at
//                                   the poll END (both F.S.P), whatever its clock says
//   assist on                       the run plays with the game's assist
// '#' starts a comment. FIRST and LAST are frames (FRAME) or single polls
// (FRAME.SEGMENT.POLL, see input_position.h). A frame as LAST includes the
// whole frame; a poll as LAST is where the key is up again. A lone poll holds
// for that poll only, and a range from a poll to the same poll presses and
// lets go before that poll's readers look.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/input_position.h"
#include "engine/platform/platform.h"

namespace platform {

// A bound below a frame: segment and poll within it.
struct PollBound {
  bool given = false;
  uint32_t segment = 0, poll = 0;
};

struct InputRule {
  uint64_t first = 0, last = 0;   // frames
  PollBound firstPoll, lastPoll;  // when a bound names a poll of its frame
  bool range = false;             // written FIRST-LAST
  std::vector<int> keys;          // virtual-key codes
  bool close = false;             // presses the window's close button
  bool joystick = false;
  int joyId = 0;
  JoyInfo joy;
  bool wait = false;  // a Wait line: kept in InputScript::waits, not a rule
};

// Where a recorded wait began (the position of its start, poll 0 of its
// first segment) and the poll it ended at.
struct ScriptedWait {
  InputPosition start, end;
};

// After every poll of every frame: the end of a rule whose last frame is the
// largest there is.
inline constexpr InputPosition kAfterEveryPoll{UINT64_MAX, UINT32_MAX, UINT32_MAX};

// The first poll a rule holds at, and the first poll after it.
InputPosition RuleStart(const InputRule& rule);
InputPosition RuleEnd(const InputRule& rule);

struct InputScript {
  std::vector<InputRule> rules;
  std::vector<int> allKeys;  // every key any rule names
  bool mentionsJoystick = false;
  std::vector<ScriptedWait> waits;
  bool assist = false;  // an "assist on" line
};

// Parses script text; on a bad line returns false with "line N: reason".
bool ParseInputScript(const std::string& text, InputScript& script, std::string& error);
// Reads and parses a script file (refused above 1 MiB).
bool LoadInputScript(const std::string& path, InputScript& script, std::string& error);

// A back end's place in its script: the rules that reach into the current
// frame (or the one before), and what they said at the last poll.
struct ScriptCursor {
  uint64_t frame = UINT64_MAX;  // frame the active list was made for
  std::vector<size_t> active;
  bool activeNamePolls = false;  // some active rule starts or ends inside a frame
  bool havePrevious = false;
  InputPosition previous;
  std::vector<int> held;  // keys the script held at the previous poll
};

// What the script says at one poll: the keys held there, the keys pressed
// and let go since the previous poll, and whether the close button is pressed.
struct ScriptKeys {
  std::vector<int> held, tapped;
  bool close = false;
};

// Whether a list of keys (ScriptKeys, ScriptCursor::held) names vk.
bool ListsKey(const std::vector<int>& keys, int vk);

// Moves the cursor to the poll at position and reads the script there.
// A cursor whose frame is UINT64_MAX starts afresh. Returns false, reading
// nothing, when nothing can have changed since the previous poll of the same
// frame (no active rule names a poll).
bool ReadScriptAt(const InputScript& script, ScriptCursor& cursor, const InputPosition& position,
                  ScriptKeys& keys);

// The joystick reading of the last rule for that joystick that holds at the
// position (false, info untouched, when none does).
bool ScriptJoystick(const InputScript& script, int id, const InputPosition& position,
                    JoyInfo& info);

// A position as a script names it: "F" for a frame's present poll, else
// "F.S.P"; the same always as "F.S.P"; and the text of a range, as the
// recorder writes it.
std::string PositionText(const InputPosition& position);
std::string PollText(const InputPosition& position);
std::string RangeText(const InputPosition& start, const InputPosition& end);

}  // namespace platform
