#include "engine/display/blit.h"

int BltFast(const SurfaceHandle& destination, int x, int y, const SurfaceHandle& source,
            const Rect& sourceRect, uint32_t flags) {
  if (!destination || !source) return static_cast<int>(platform::SurfaceResult::kInvalidParams);
  // The blitter is never busy here, so the wait flag changes nothing.
  return static_cast<int>(platform::BltFast(*destination, x, y, *source, sourceRect,
                                            (flags & DDBLTFAST_SRCCOLORKEY) != 0));
}
