/*
 * Turns sound calls into trace events named "effect" or "music", each with its file name; music
 * events also carry the operation.
 */
#include "engine/audio/sound_trace.h"

#include "engine/platform/trace.h"

void TraceEffectPlayed(const std::string& fileName) {
  platform::TraceEvent("effect", {{"file", fileName}});
}

void TraceMusicLoad(const std::string& fileName, bool loaded) {
  platform::TraceEvent("music", {{"op", "load"}, {"file", fileName}, {"loaded", loaded}});
}

void TraceMusicOp(const char* op, const std::string& fileName) {
  platform::TraceEvent("music", {{"op", op}, {"file", fileName}});
}
