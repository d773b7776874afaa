#include "engine/text/text_style.h"

#include <cstring>

namespace {

// Shifts work on each byte alone: nothing carries between the two bytes of
// a full-width row, which leaves small gaps in the ring at the middle column.
uint8_t ShiftedRight(uint8_t b) { return static_cast<uint8_t>(b >> 1); }
uint8_t ShiftedLeft(uint8_t b) { return static_cast<uint8_t>(b << 1); }

}  // namespace

void ApplyTextStyle(uint8_t* cell, int byteCount, int32_t style) {
  if (style != Outline && style != Inverse && style != Shadow) return;
  if (byteCount != 16 && byteCount != 32) return;
  uint8_t g[32];
  std::memcpy(g, cell, static_cast<size_t>(byteCount));
  const int w = byteCount / 16;  // bytes per row
  if (style == Inverse) {
    for (int k = 0; k < byteCount; ++k) cell[k] = static_cast<uint8_t>(~g[k]);
    return;
  }
  for (int k = 0; k < byteCount; ++k) {
    cell[k] |= ShiftedRight(g[k]);
    if (style == Outline) cell[k] |= ShiftedLeft(g[k]);
  }
  for (int k = 0; k < byteCount - w; ++k) cell[k + w] |= g[k];  // one row down
  if (style == Outline) {
    for (int k = 0; k < byteCount - w; ++k) cell[k] |= g[k + w];  // one row up
  }
  for (int k = 0; k < byteCount; ++k) cell[k] ^= g[k];
}
