// Placeholder until this generator is written: writes nothing.
#include "tools/assets/generators.h"

namespace assets {
void GenerateGallery(const AssetContext&) {}
}  // namespace assets
