/*
 * Answers each processor question from a function-local static, so detection runs on the first
 * call and later calls reuse the result.
 */
#include "engine/platform/cpu_features.h"

namespace platform {

bool CpuHasAvx2() {
  static const bool avx2 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return avx2;
}

bool CpuHasAvx512BwVl() {
  static const bool avx512 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512bw") != 0 && __builtin_cpu_supports("avx512vl") != 0;
  }();
  return avx512;
}

}  // namespace platform
