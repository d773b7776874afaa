// What this processor offers beyond plain x86-64, asked once at run time, so
// that the binaries stay plain x86-64 and the wide forms of the pixel loops
// run only where they can.
#pragma once

namespace platform {

bool CpuHasAvx2();
// AVX-512 with its byte/word (BW) and 256-bit (VL) parts.
bool CpuHasAvx512BwVl();

}  // namespace platform
