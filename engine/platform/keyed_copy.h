// The black-keyed row copy in its two forms: SSE2 for every x86-64
// processor, AVX2 for those that have it. CopyRowsKeyed picks one at start.
#pragma once

#include <cstdint>

namespace platform {

// Both copy width x height pixels, leaving the destination where the source
// pixel is 0; pitches are in pixels. They write the same pixels.
void CopyRowsKeyedSse2(uint16_t* dst, int dstPitchPixels, const uint16_t* src, int srcPitchPixels,
                       int width, int height);
void CopyRowsKeyedAvx2(uint16_t* dst, int dstPitchPixels, const uint16_t* src, int srcPitchPixels,
                       int width, int height);

// True when this processor runs the AVX2 form (and CopyRowsKeyed uses it).
bool KeyedCopyUsesAvx2();

}  // namespace platform
