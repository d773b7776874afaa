// Placeholder until this generator is written: writes nothing.
#include "tools/assets/generators.h"

namespace assets {
void GenerateCharacterArt(const AssetContext&) {}
}  // namespace assets
