/*
 * Builds a folder path for the running test under the system's temporary directory and hands it
 * back freshly emptied.
 */
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace testing_support {

std::string MakeScratchFolder(const std::string& area) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = "tarvola-" + area + "-" + std::to_string(::getpid());
  // Outside a running test there is no test info, so the name then ends at the process id.
  if (info) name += std::string("-") + info->test_suite_name() + "-" + info->name();
  std::replace(name.begin(), name.end(), '/', '_');
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder.string();
}

}  // namespace testing_support
