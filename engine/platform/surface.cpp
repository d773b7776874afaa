#include "engine/platform/surface.h"

#include <cstring>

#include "engine/platform/cpu_features.h"
#include "engine/platform/keyed_copy.h"

namespace platform {

// Rounds the row up to 16 bytes and adds 32: width 24 needs 48 bytes and gets 80. The result stays
// even, so halving it into a pixel pitch loses nothing.
int PitchForWidth(int width) { return ((width * 2 + 15) & ~15) + 32; }

SurfaceHandle NewSurface(int width, int height) {
  auto surface = std::make_shared<Surface>();
  surface->width = width;
  surface->height = height;
  surface->pitch = PitchForWidth(width);
  surface->pixels.assign(static_cast<size_t>(surface->pitch / 2) * height, 0);
  return surface;
}

void CopyRowsPlain(uint16_t* dst, int dstPitchPixels, const uint16_t* src, int srcPitchPixels,
                   int width, int height) {
  const size_t bytes = static_cast<size_t>(width) * 2;
  for (int y = 0; y < height; ++y) {
    std::memcpy(dst, src, bytes);
    dst += dstPitchPixels;
    src += srcPitchPixels;
  }
}

void CopyRowsKeyed(uint16_t* dst, int dstPitchPixels, const uint16_t* src, int srcPitchPixels,
                   int width, int height) {
  // Chosen once: the processor does not change under a running program.
  static const KeyedRowCopy copy = KeyedRowCopyFor(CpuHasAvx2(), CpuHasAvx512BwVl());
  copy(dst, dstPitchPixels, src, srcPitchPixels, width, height);
}

SurfaceResult BltFast(Surface& dst, int x, int y, const Surface& src, const Rect& rect,
                      bool keyed) {
  if (dst.released || src.released) return SurfaceResult::kSurfaceLost;
  if (dst.locks > 0 || src.locks > 0) return SurfaceResult::kSurfaceBusy;
  // Every copy goes between two surfaces; one onto itself (which nothing
  // makes) could overlap and is refused.
  if (&dst == &src) return SurfaceResult::kInvalidParams;
  const int64_t w = static_cast<int64_t>(rect.right) - rect.left;
  const int64_t h = static_cast<int64_t>(rect.bottom) - rect.top;
  if (rect.left < 0 || rect.top < 0 || w <= 0 || h <= 0 || rect.right > src.width ||
      rect.bottom > src.height) {
    return SurfaceResult::kInvalidRect;
  }
  if (x < 0 || y < 0 || x + w > dst.width || y + h > dst.height) {
    return SurfaceResult::kInvalidRect;
  }
  const int dstPitch = dst.pitch / 2, srcPitch = src.pitch / 2;
  uint16_t* d = dst.pixels.data() + static_cast<size_t>(y) * dstPitch + x;
  const uint16_t* s = src.pixels.data() + static_cast<size_t>(rect.top) * srcPitch + rect.left;
  if (keyed && src.sourceKey) {
    CopyRowsKeyed(d, dstPitch, s, srcPitch, static_cast<int>(w), static_cast<int>(h));
  } else if (w == dst.width && w == src.width && dstPitch == srcPitch) {
    // Whole rows of equal layout are one block: a single long copy moves
    // it faster than a copy a row. It also carries the row padding, which
    // is no pixel of either picture.
    std::memcpy(d, s, static_cast<size_t>(h - 1) * dst.pitch + static_cast<size_t>(w) * 2);
  } else {
    CopyRowsPlain(d, dstPitch, s, srcPitch, static_cast<int>(w), static_cast<int>(h));
  }
  return SurfaceResult::kOk;
}

}  // namespace platform
