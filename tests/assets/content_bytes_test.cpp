// The content is the same bytes however it is made: the build runs each
// generator as its own program into build/data; tarvola-assets running the
// same generators again in one process must write exactly those files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Every file below root and its bytes; the build's stamps (hidden names, such
// as .stamps/ and an older build's .generated) are left out.
std::map<std::string, std::string> ContentFiles(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
       ++it) {
    if (it->path().filename().string().starts_with(".")) {
      if (it->is_directory()) it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file()) continue;
    std::ifstream in(it->path(), std::ios::binary);
    files[fs::relative(it->path(), root).string()] =
        std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

// The generators the build ran, by the stamps each one leaves.
std::vector<std::string> BuiltGenerators(const fs::path& data) {
  std::vector<std::string> names;
  for (const auto& stamp : fs::directory_iterator(data / ".stamps"))
    names.push_back(stamp.path().filename().string());
  return names;
}

TEST(ContentBytes, OneRunOfTheGeneratorsWritesTheBuiltContent) {
  const fs::path data = TARVOLA_DATA_DIR;
  const fs::path scratch = testing_support::MakeScratchFolder("content");
  const std::vector<std::string> generators = BuiltGenerators(data);
  ASSERT_FALSE(generators.empty());
  std::string command =
      std::string(TARVOLA_BUILD_DIR) + "/tools/assets/tarvola-assets '" + scratch.string() + "'";
  for (const std::string& name : generators) command += " " + name;
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  const auto built = ContentFiles(data);
  const auto again = ContentFiles(scratch);
  for (const auto& [name, bytes] : again) {
    const auto it = built.find(name);
    ASSERT_NE(it, built.end()) << name << " is not in the built content";
    EXPECT_TRUE(it->second == bytes) << name << " differs from the built content";
  }
  for (const auto& [name, bytes] : built) {
    // The gallery is built on request only, from the pictures it finds.
    if (name == "gallery.png") continue;
    EXPECT_TRUE(again.count(name)) << name << " was not written again";
  }
  if (!HasFailure()) fs::remove_all(scratch);
}

}  // namespace
