// Placeholder until this generator is written: writes nothing.
#include "tools/assets/generators.h"

namespace assets {
void GenerateStageArt(const AssetContext&) {}
}  // namespace assets
