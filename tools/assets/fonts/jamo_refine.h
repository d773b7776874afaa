// Improves a fitted jamo font for the measure that matters to a reader: how
// many composed syllables come close to Unifont's (ink IoU of at least 0.8),
// and how close they come on average.
#pragma once

#include <vector>

#include "tools/assets/fonts/jamo_fit.h"

namespace assets {

// Moves whole glyphs by a pixel and flips single pixels, keeping each change
// that raises the summed worth of the syllables using the glyph (IoU, plus a
// bonus for reaching 0.8) and keeps strokes clean: a flip may leave no lone
// pixel and may add no hook, nub, pinhole, doubled bar, stray corner pixel
// or filled 2 x 2 square, in the glyph or in any syllable using it, nor
// close a one-pixel gap of a syllable; a move may leave no syllable with
// more such faults. Where the only gain is a blend of two placements (the
// initials of set 7, drawn at two places by Unifont) the rules hold the
// fitted shape. Deterministic: a fixed order.
void RefineForLegibility(JamoFont& font, const std::vector<unifont::FullGlyph>& syllables,
                         int sweeps);

}  // namespace assets
