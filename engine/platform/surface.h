// Off-screen and on-screen pictures of the display's pixel format (RGB565)
// and the rectangle copies between them, in the manner of the classic
// display driver: no clipping, a copy that does not fit fails.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

struct Rect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
};

struct Surface {
  int width = 0;
  int height = 0;
  int pitch = 0;  // bytes from one row to the next, at least 2 x width
  std::vector<uint16_t> pixels;
  bool sourceKey = false;  // black is transparent when copying from here
  bool destKey = false;    // kept for fidelity; no copy of ours reads it
  int locks = 0;
  bool released = false;  // its device is gone: every use fails
};
using SurfaceHandle = std::shared_ptr<Surface>;

// Result codes of surface operations.
enum class SurfaceResult { kOk, kInvalidRect, kSurfaceBusy, kSurfaceLost, kInvalidParams };

// Rows are padded so that the pitch is never just 2 x width: code that
// forgets the pitch shows at once.
int PitchForWidth(int width);
SurfaceHandle NewSurface(int width, int height);

// Copies rect of src to dst at (x, y). keyed: leave the destination where
// the source pixel is 0 (only when src has a source key). dst and src are
// two surfaces: a copy of a surface onto itself is refused (kInvalidParams).
SurfaceResult BltFast(Surface& dst, int x, int y, const Surface& src, const Rect& rect, bool keyed);

// Pixel copies without checks, for the hot paths and benchmarks. The keyed
// copy runs the best form the processor has (keyed_copy.h).
void CopyRowsPlain(uint16_t* dst, int dstPitchPixels, const uint16_t* src, int srcPitchPixels,
                   int width, int height);
void CopyRowsKeyed(uint16_t* dst, int dstPitchPixels, const uint16_t* src, int srcPitchPixels,
                   int width, int height);

}  // namespace platform
