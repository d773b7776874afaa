// The text of one talk box as the game draws it: the speaker's name and
// the three lines of the longest entry of the dialogue, at their places.
#pragma once

#include <cstdint>
#include <vector>

namespace bench {

struct TalkBoxString {
  int x = 0, y = 0;
  int32_t colour = 0;
  const char* text = nullptr;
};

// The strings of the fullest talk box of the game (the entry with the most
// bytes in its three lines), under the companion's name.
std::vector<TalkBoxString> FullestTalkBox();

// The 16-row cells the strings cover, as DrawString steps through them.
struct GlyphCellPlace {
  int x = 0, y = 0, width = 0;
};
std::vector<GlyphCellPlace> CellsOf(const std::vector<TalkBoxString>& strings);

}  // namespace bench
