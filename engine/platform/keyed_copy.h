// The black-keyed row copy in its three forms: SSE2 for every x86-64
// processor, AVX2 for those that have it, and the 256-bit masked stores of
// AVX-512 (BW and VL), which write the coloured pixels alone and so never
// read the destination. CopyRowsKeyed picks the best one at start
// (engine/platform/cpu_features.h says which the processor runs).
#pragma once

#include <cstdint>

namespace platform {

using KeyedRowCopy = void (*)(uint16_t* dst, int dstPitchPixels, const uint16_t* src,
                              int srcPitchPixels, int width, int height);

// All copy width x height pixels, leaving the destination where the source
// pixel is 0; pitches are in pixels. They write the same pixels.
void CopyRowsKeyedSse2(uint16_t* dst, int dstPitchPixels, const uint16_t* src, int srcPitchPixels,
                       int width, int height);
void CopyRowsKeyedAvx2(uint16_t* dst, int dstPitchPixels, const uint16_t* src, int srcPitchPixels,
                       int width, int height);
void CopyRowsKeyedAvx512(uint16_t* dst, int dstPitchPixels, const uint16_t* src, int srcPitchPixels,
                         int width, int height);

// The form a processor with these features runs: AVX-512 where it has both
// AVX-512 (BW and VL) and AVX2 (the AVX-512 form's 256-bit loads are AVX
// instructions), else AVX2 where it has that, else SSE2.
KeyedRowCopy KeyedRowCopyFor(bool avx2, bool avx512BwVl);

}  // namespace platform
