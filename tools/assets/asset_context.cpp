/*
 * Turns the backslash names used by the generators into paths below the content folder and writes
 * bytes there, ending the process with status 1 when a write is refused.
 */
#include "tools/assets/asset_context.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace assets {

void WriteContentFile(const AssetContext& context, const std::string& relativePath,
                      const std::vector<uint8_t>& bytes) {
  const std::filesystem::path path = std::filesystem::path(context.outDir) / relativePath;
  std::error_code ec;
  // The error code keeps this from throwing; a folder that could not be made shows up as a failed
  // write below.
  std::filesystem::create_directories(path.parent_path(), ec);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()))) {
    std::fprintf(stderr, "tarvola-assets: cannot write %s\n", path.c_str());
    std::exit(1);
  }
}

std::string RelativeContentPath(const std::string& gameName) {
  std::string path = gameName;
  for (char& c : path) {
    // Slashes are turned first, because the strip below looks for "./": ".\stn101\taxi.sfx" ends
    // as "stn101/taxi.sfx".
    if (c == '\\') c = '/';
  }
  while (path.rfind("./", 0) == 0) path.erase(0, 2);
  return path;
}

}  // namespace assets
