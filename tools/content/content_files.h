// What the modders' tool does with single files: where the game's content
// and a mod's copy lie, reading the game's own sound formats, and checking a
// file as the game will read it.
#pragma once

#include <string>
#include <vector>

#include "tools/content/content_catalog.h"
#include "tools/zgf/zgf_writer.h"

namespace content_tool {

// The game's content folder the tool reads (--data, else where the game
// looks for it).
void SetGameDataDir(const std::string& dir);
const std::string& GameDataDir();
std::string GamePath(const CatalogEntry& entry);

// "550 x 250", "11025 Hz 8-bit mono PCM", "640 x 480 video with sound".
std::string SizeOrFormat(const CatalogEntry& entry);

// Every problem the game would have with the file at path standing for the
// entry: one line each, empty when the game takes it as it is.
std::vector<std::string> FileProblems(const CatalogEntry& entry, const std::string& path);

// Keyed black in a picture the game copies with black transparent: none at
// all, or a cell of a sheet whose corners are not black (the hero would be
// drawn with a box around him). Empty when nothing is missing.
std::vector<std::string> KeyedBlackProblems(const CatalogEntry& entry, const zgf::Picture& picture);

}  // namespace content_tool
