// How well composed syllables match Unifont's precomposed ones: by overlap
// of the ink, and by shape (strokes and counters) as a reader sees it.
#pragma once

#include <vector>

#include "tools/assets/fonts/glyph_shape.h"
#include "tools/assets/fonts/unifont_reader.h"

namespace fontcheck {

struct SyllableScore {
  double iou = 0;                    // intersection over union of ink
  assets::GlyphShape ours, unifont;  // (components, holes) of each cell
  bool SameShape() const { return ours == unifont; }
};

struct Legibility {
  std::vector<SyllableScore> scores;  // per syllable from U+AC00
  double meanIou = 0;                 // over all 11172 syllables
  double shareBelow08 = 0;            // share of syllables whose IoU is below 0.8
  // Mean IoU of the syllables with a compound vowel (ㅘ ㅙ ㅚ ㅝ ㅞ ㅟ ㅢ)
  // and a final, whose initial one glyph set serves, and of all others.
  double meanIouCompoundWithFinal = 0, meanIouOthers = 0;
  double sameShapeAll = 0;             // share with Unifont's shape, all syllables
  double sameShapeCommon = 0;          // the same over KS X 1001's 2350
  double sameShapeCommonCompound = 0;  // over its compound-vowel-with-final ones
  int commonCompoundCount = 0;
  // Common syllables furthest from Unifont's shape (most strokes and
  // counters amiss, then least overlap), worst first.
  std::vector<int> worstShapes;
};

// Whether syllable s (from U+AC00) has a compound vowel and a final.
bool CompoundVowelWithFinal(int s);

// Composes every syllable with ComposeSyllable from the loaded fonts and
// compares each cell with the precomposed glyph; common marks KS X 1001's
// syllables; `worst` of them are listed.
Legibility MeasureLegibility(const std::vector<unifont::FullGlyph>& precomposed,
                             const std::vector<bool>& common, int worst);

// The composed cell of syllable s from the loaded fonts.
unifont::FullGlyph ComposedCell(int s);

}  // namespace fontcheck
