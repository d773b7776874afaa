// Which rows of a 640 x 480 frame differ from the frame on screen, so that a
// present only converts, uploads and shows what changed.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

struct RowSpan {
  int first = 0;  // first changed row
  int count = 0;  // rows in the span
};

// Unchanged gaps shorter than this between two changed rows are sent along
// with them: one larger copy costs less than many small ones.
constexpr int kRowSpanMergeGap = 8;

// Compares frame (pitchPixels apart) with shown (640 a row, tightly packed),
// copies the changed rows into shown and lists them as spans, top to bottom.
// Empty when nothing changed.
void TakeChangedRows(const uint16_t* frame, int pitchPixels, std::vector<uint16_t>& shown,
                     std::vector<RowSpan>& spans);

}  // namespace platform
