/*
 * Finds the packaged desktop entry by scanning its folder, and reads a key's value from the file
 * that scan names.
 */
#include "tests/support/desktop_entry.h"

#include <filesystem>
#include <fstream>

namespace testing_support {

std::string DesktopEntryId() {
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(TARVOLA_SOURCE_DIR) + "/packaging")) {
    if (entry.path().extension() == ".desktop") return entry.path().stem().string();
  }
  return {};
}

std::string DesktopEntryValue(const std::string& key) {
  std::ifstream file(std::string(TARVOLA_SOURCE_DIR) + "/packaging/" + DesktopEntryId() +
                     ".desktop");
  std::string line;
  while (std::getline(file, line)) {
    // Including the '=' keeps "Name" from matching a "Name[ko]=" line.
    if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
  }
  return {};
}

}  // namespace testing_support
