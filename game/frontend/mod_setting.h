// The mods a run plays with: `mod = NAME` lines of settings.txt, each a
// folder under $XDG_DATA_HOME/tarvola/mods (~/.local/share/tarvola/mods
// without it), in the order written, then every --mod DIR of the command
// line, which go over them. A later mod wins over an earlier one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/content_path.h"
#include "game/frontend/text_settings.h"

inline constexpr std::string_view kModSettingName = "mod";

// $XDG_DATA_HOME/tarvola/mods, or ~/.local/share/tarvola/mods.
std::string InstalledModsFolder();

// The mods, lowest first. A mod named but missing (or not a folder) is
// named on stderr and left out; so is a settings line whose NAME is not a
// plain folder name.
std::vector<platform::ContentMod> ChooseMods(const std::vector<std::string>& commandLine,
                                             const TextSettings& settings);

// Lays the mods over the content folder for the rest of the run, with the
// sizes the game draws its pictures at, against which a mod's are checked.
void UseMods(std::vector<platform::ContentMod> mods);

// Lays the story text files of the mods (text/en.txt, text/ko.txt, the last
// mod's that holds one) over the compiled tables. Each line that does not
// fit is named on stderr with the file's line number; the game's own line
// stays. A "text" trace event says how many lines each file replaced.
void LoadModStoryText();
