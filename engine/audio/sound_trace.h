// The trace events of the sound calls, the same for both back ends.
#pragma once

#include <string>

// {"event": "effect", "file": ...} when an effect is played.
void TraceEffectPlayed(const std::string& fileName);
// {"event": "music", "op": "load" | "play" | "stop", "file": ...}; a load
// also says whether it succeeded.
void TraceMusicLoad(const std::string& fileName, bool loaded);
void TraceMusicOp(const char* op, const std::string& fileName);
