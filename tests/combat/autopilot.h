// A player for the combat scenes that looks at the game after every shown
// frame and picks the keys of the next one, as a careful player would:
// crouch under high shots, stand for low ones, fire low at runners and high
// at grabbers, dodge the lasers and shoot the system from close enough.
// It writes down what it pressed, so that the play can be replayed as a
// scripted input.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace combat_test {

// The keys for the frame that follows, e.g. "Right+Space" ("" for none).
std::string AutopilotKeys(int32_t scene);

// Keys by frame of a scene (index = frame counted from the scene's start)
// written as script rules, runs of equal keys joined.
std::string ScriptFromKeys(const std::vector<std::string>& keysByFrame);

}  // namespace combat_test
