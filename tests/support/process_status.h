// What a process holds, as the system reports it: resident memory and open
// descriptors, for tests that run something long and look for growth.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

// VmRSS of /proc/PID/status in kB (PID 0: this process); -1 when unreadable.
int64_t ResidentKilobytes(pid_t pid = 0);
// Entries of /proc/PID/fd (PID 0: this process); -1 when unreadable.
int OpenDescriptors(pid_t pid = 0);
// The number of frames a soak test runs: TARVOLA_SOAK_FRAMES when set to a
// number of at least fallback / 2, else fallback.
int64_t SoakFrames(int64_t fallback);

// This process at one frame of a soak run.
struct ProcessSample {
  uint64_t frame;
  int64_t residentKb;
  int descriptors;
};
ProcessSample SampleThisProcess(uint64_t frame);
// The highest resident memory and the most open descriptors among the samples
// of frames from..to-1, each figure taken on its own (the frame is left 0).
ProcessSample HighestSample(const std::vector<ProcessSample>& samples, uint64_t from, uint64_t to);

}  // namespace testing_support
