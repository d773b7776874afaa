/*
 * Takes a process's memory and descriptor figures from /proc, and a soak test's length from the
 * environment.
 */
#include "tests/support/process_status.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace testing_support {
namespace {

std::string ProcFolder(pid_t pid) {
  return pid == 0 ? std::string("/proc/self") : "/proc/" + std::to_string(pid);
}

}  // namespace

int64_t ResidentKilobytes(pid_t pid) {
  std::ifstream status(ProcFolder(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    // Parsing starts past the six characters of "VmRSS:"; strtoll skips the padding and stops
    // before "kB".
    if (line.rfind("VmRSS:", 0) == 0) return std::strtoll(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

int OpenDescriptors(pid_t pid) {
  std::error_code error;
  std::filesystem::directory_iterator it(ProcFolder(pid) + "/fd", error), end;
  if (error) return -1;
  int count = 0;
  // For this process the count includes the iterator's own open descriptor.
  for (; it != end; it.increment(error)) ++count;
  return count;
}

int64_t SoakFrames(int64_t fallback) {
  const char* asked = std::getenv("TARVOLA_SOAK_FRAMES");
  const int64_t frames = asked ? std::strtoll(asked, nullptr, 10) : 0;
  // With fallback 1000, 499 gives 1000 and 500 stays.
  return frames >= fallback / 2 ? frames : fallback;
}

}  // namespace testing_support
