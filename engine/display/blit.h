// Rectangle copies between surfaces, with the classic flags.
#pragma once

#include <cstdint>

#include "engine/display/display.h"

enum : uint32_t {
  DDBLTFAST_NOCOLORKEY = 0x0,
  DDBLTFAST_SRCCOLORKEY = 0x1,
  DDBLTFAST_WAIT = 0x10,
};

// 0 on success, nonzero when the copy failed (a rectangle that does not fit
// either surface, a locked or released surface). The copy never clips.
int BltFast(const SurfaceHandle& destination, int x, int y, const SurfaceHandle& source,
            const Rect& sourceRect, uint32_t flags);
