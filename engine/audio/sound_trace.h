// The trace events of the sound calls, the same for both back ends, and the
// choice of a sound's file between the mods and the game's own.
#pragma once

#include <string>

#include "engine/platform/content_path.h"

// The file LoadEffect and LoadMusic read for a game name: a mod's copy when
// it is a wave of a layout the game plays as that sound, else the game's own.
platform::ContentFile ChooseEffectFile(const std::string& fileName);
platform::ContentFile ChooseMusicFile(const std::string& fileName);

// {"event": "effect", "file": ...} when an effect is played; "mod" names the
// mod its file came from.
void TraceEffectPlayed(const std::string& fileName, const std::string& mod = "");
// {"event": "music", "op": "load" | "play" | "stop", "file": ...}; a load
// also says whether it succeeded.
void TraceMusicLoad(const std::string& fileName, bool loaded, const std::string& mod = "");
void TraceMusicOp(const char* op, const std::string& fileName, const std::string& mod = "");
