// Placeholder until this generator is written: writes nothing.
#include "tools/assets/generators.h"

namespace assets {
void GenerateFonts(const AssetContext&) {}
}  // namespace assets
