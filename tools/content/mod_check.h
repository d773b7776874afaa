// tarvola-content check: every file of a mod folder looked at as the game
// will read it, without following anything out of the folder.
#pragma once

#include <string>
#include <vector>

namespace content_tool {

// One line per problem, "NAME: what is wrong"; empty for a mod the game
// takes whole. filesChecked counts the files that were looked at.
std::vector<std::string> CheckMod(const std::string& modDir, int& filesChecked);

}  // namespace content_tool
