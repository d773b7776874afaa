// What a process holds, as the system reports it: resident memory and open
// descriptors, for tests that run something long and look for growth.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

namespace testing_support {

// VmRSS of /proc/PID/status in kB (PID 0: this process); -1 when unreadable.
int64_t ResidentKilobytes(pid_t pid = 0);
// Entries of /proc/PID/fd (PID 0: this process); -1 when unreadable.
int OpenDescriptors(pid_t pid = 0);
// The number of frames a soak test runs: TARVOLA_SOAK_FRAMES when set to a
// number of at least fallback / 2, else fallback.
int64_t SoakFrames(int64_t fallback);

}  // namespace testing_support
