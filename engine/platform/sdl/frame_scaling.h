// Scaling a 640 x 480 RGB565 frame straight into a window surface of any
// 16- or 32-bit pixel format: one table look-up a source pixel, whole rows
// repeated by copying. Used where there is no graphics device to scale for us.
#pragma once

#include <SDL_pixels.h>

#include <cstdint>
#include <vector>

#include "engine/platform/sdl/frame_pacing.h"

namespace platform {

// The surface's pixel value of every RGB565 colour (65536 entries).
struct ColourTable {
  uint32_t format = SDL_PIXELFORMAT_UNKNOWN;
  int bytesPerPixel = 0;
  std::vector<uint32_t> entries;
};

// False, leaving the table empty, for a format that is not 2 or 4 bytes a pixel.
bool BuildColourTable(const SDL_PixelFormat& format, ColourTable& table);

// Where each output pixel of the placed frame comes from (nearest neighbour).
struct ScaleLayout {
  FrameRect rect;
  int wholeScale = 0;               // the multiple when the rect is one, else 0
  std::vector<int> sourceColumn;    // per output column of the rect
  std::vector<int> firstOutputRow;  // per source row, plus the rect's height at the end
};
ScaleLayout MakeScaleLayout(const FrameRect& rect);

// Writes source rows [first, first + count) of frame (640 pixels a row) into
// the surface memory at the layout's rect.
void ScaleRows(const uint16_t* frame, int first, int count, const ScaleLayout& layout,
               const ColourTable& table, uint8_t* pixels, int pitchBytes);

}  // namespace platform
