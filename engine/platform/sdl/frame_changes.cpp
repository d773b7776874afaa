/*
 * Compares a frame row by row with a copy of the last one, brings that copy up to date and reports
 * the differing rows as spans.
 */
#include "engine/platform/sdl/frame_changes.h"

#include <algorithm>
#include <cstring>

#include "engine/platform/platform.h"

namespace platform {

void TakeChangedRows(const uint16_t* frame, int pitchPixels, std::vector<uint16_t>& shown,
                     std::vector<RowSpan>& spans) {
  spans.clear();
  constexpr size_t kRowBytes = kScreenWidth * sizeof(uint16_t);
  shown.resize(static_cast<size_t>(kScreenWidth) * kScreenHeight);
  for (int y = 0; y < kScreenHeight; ++y) {
    const uint16_t* row = frame + static_cast<size_t>(y) * pitchPixels;
    uint16_t* kept = shown.data() + static_cast<size_t>(y) * kScreenWidth;
    if (std::memcmp(row, kept, kRowBytes) == 0) continue;
    std::memcpy(kept, row, kRowBytes);
    // The difference is the number of unchanged rows between. After a span of rows 10 and 11, row
    // 19 leaves a gap of 7 and stretches count to 10; row 20 would start a new span.
    if (!spans.empty() && y - (spans.back().first + spans.back().count) < kRowSpanMergeGap) {
      spans.back().count = y - spans.back().first + 1;
    } else {
      spans.push_back(RowSpan{y, 1});
    }
  }
}

}  // namespace platform
