/*
 * Finds the dialogue entry with the most bytes, places its lines with the speaker's name, and
 * splits such strings into character cells. The strings point at the game's own text rather than
 * copying it.
 */
#include "bench/talk_box_text.h"

#include <cstring>

#include "game/content/talk_text.h"

namespace bench {

std::vector<TalkBoxString> FullestTalkBox() {
  const TalkEntry* fullest = nullptr;
  size_t most = 0;
  for (const TalkGroup& group : TalkTable) {
    for (const TalkEntry& entry : group) {
      size_t bytes = 0;
      for (const char* line : entry) bytes += line ? std::strlen(line) : 0;
      // On a tie the earlier entry stays; if all lines are empty the pointer remains null and only
      // the name is returned.
      if (bytes > most) {
        most = bytes;
        fullest = &entry;
      }
    }
  }
  // The talk box's own places and colours: the name in light green, the
  // lines in white.
  std::vector<TalkBoxString> strings{{100, 150, 0x5FF5, speakerNames[1]}};
  const int lineY[kTalkLines] = {90, 115, 140};
  for (int k = 0; fullest && k < kTalkLines; ++k) {
    if ((*fullest)[k]) strings.push_back({200, lineY[k], 0xFFFF, (*fullest)[k]});
  }
  return strings;
}

std::vector<GlyphCellPlace> CellsOf(const std::vector<TalkBoxString>& strings) {
  std::vector<GlyphCellPlace> cells;
  for (const TalkBoxString& s : strings) {
    int x = s.x;
    for (const char* p = s.text; *p; ++p) {
      // The cast matters where char is signed. A letter and a two-byte character from x = 200 give
      // cells at 200 (8 wide) and 208 (16 wide).
      const bool fullWidth = static_cast<uint8_t>(*p) >= 0x80;
      cells.push_back({x, s.y, fullWidth ? 16 : 8});
      x += fullWidth ? 16 : 8;
      // Skips the second byte, but never steps over the terminator.
      if (fullWidth && p[1]) ++p;
    }
  }
  return cells;
}

}  // namespace bench
