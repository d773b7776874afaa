// Improves a fitted jamo font for the measure that matters to a reader: how
// many composed syllables come close to Unifont's (ink IoU of at least 0.8),
// and how close they come on average.
#pragma once

#include <vector>

#include "tools/assets/fonts/jamo_fit.h"

namespace assets {

// Moves whole glyphs by a pixel and flips single pixels, keeping each change
// that raises the summed worth of the syllables using the glyph (IoU, plus a
// bonus for reaching 0.8). A flip may leave no lone pixel and may not add an
// inked 2 x 2 square (a doubled stroke). Deterministic: a fixed order.
void RefineForLegibility(JamoFont& font, const std::vector<unifont::FullGlyph>& syllables,
                         int sweeps);

}  // namespace assets
