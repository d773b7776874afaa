// What every content generator gets: where to write, and helpers to write.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

struct AssetContext {
  std::string outDir;  // the content folder (build/data)
};

// Writes bytes to outDir/relativePath, making folders as needed. Exits the
// tool with a message on failure (a build step must not half-succeed).
void WriteContentFile(const AssetContext& context, const std::string& relativePath,
                      const std::vector<uint8_t>& bytes);
// The game's name for a content file (".\stn101\lobby1.stg") as a path below
// outDir ("stn101/lobby1.stg").
std::string RelativeContentPath(const std::string& gameName);

}  // namespace assets
