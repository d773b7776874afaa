/*
 * Sets the platform reader's and writer's options for the settings file and reduces their outcomes
 * to a bool.
 */
#include "game/frontend/config_file.h"

#include <cstring>
#include <filesystem>

#include "engine/platform/output_file.h"
#include "engine/platform/small_file.h"

bool ReadFileStart(const std::string& path, uint8_t* out, size_t capacity, size_t& count) {
  count = 0;
  std::string bytes;
  platform::SmallFileOptions options;
  options.devices = false;
  options.firstBytesOnly = true;
  if (platform::ReadSmallFile(path, capacity, bytes, options) != platform::SmallFileRead::kRead) {
    return false;
  }
  // The length comes from the string, so the reader's limit of capacity bytes keeps the copy
  // inside out.
  std::memcpy(out, bytes.data(), bytes.size());
  count = bytes.size();
  return true;
}

bool MakeFolders(const std::string& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // create_directories returns false for a folder that already exists, so success is judged by the
  // error code and the path itself.
  return !ec && std::filesystem::is_directory(folder, ec);
}

bool ReplaceFile(const std::string& path, const uint8_t* data, size_t size) {
  platform::OutputOptions options;
  options.followLinks = true;
  options.keepPermissions = true;
  options.writeDevices = false;
  options.inPlaceWhenFolderLocked = true;
  std::string error;
  return platform::WriteOutputFile(path, data, size, options, error);
}
