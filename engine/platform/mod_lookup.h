// Finding one of the game's content names inside a mod folder. A mod is
// read only at the game's own relative names: each part of the name is
// matched among the folder's entries without regard to ASCII case (a mod made
// on another system may say "Title.BGM"), and nothing but plain folders and
// regular files inside the mod is taken, so no name reaches outside it.
#pragma once

#include <string>

namespace platform {

enum class ModLookup {
  kAbsent,   // the mod does not hold the name
  kFound,    // path: the mod's file for it
  kRefused,  // the mod holds something there the game will not open; problem says what
};

// name: a relative content name with slashes ("stn001/title.stg"). A name
// with an empty, "." or ".." part, or an absolute one, is never looked up.
ModLookup FindInMod(const std::string& folder, const std::string& name, std::string& path,
                    std::string& problem);

// ASCII case folded, for names of content files.
std::string FoldCase(std::string text);

}  // namespace platform
