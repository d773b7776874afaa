// Improves a fitted jamo font for what a reader sees: composed syllables
// with Unifont's strokes and counters first, then as much of its ink as the
// shared glyphs allow (IoU).
#pragma once

#include <vector>

#include "tools/assets/fonts/jamo_fit.h"

namespace assets {

// First clears the ink of a glyph that shows only as a thickened stroke (a
// 2 x 2 square Unifont's cells lack, in every syllable where it shows).
// Then moves whole glyphs by a pixel and flips single pixels, keeping each
// change that raises the summed worth of the syllables using the glyph (IoU,
// plus a larger share for having Unifont's (components, holes)). No change may
// alter a syllable's strokes and counters unless it makes them Unifont's; a
// flip may leave no lone pixel and may add no hook, nub, pinhole, doubled
// bar, stray corner pixel or filled 2 x 2 square, in the glyph or in any
// syllable using it, nor close a one-pixel gap of a syllable; a move may
// leave no syllable with more such faults. Set 7's initials, which stand for
// two places of Unifont's, are only moved whole. Deterministic: a fixed order.
void RefineForLegibility(JamoFont& font, const std::vector<unifont::FullGlyph>& syllables,
                         int sweeps);

}  // namespace assets
