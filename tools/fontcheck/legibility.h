// How well composed syllables match Unifont's precomposed ones.
#pragma once

#include <vector>

#include "tools/assets/fonts/unifont_reader.h"

namespace fontcheck {

struct Legibility {
  double meanIou = 0;        // mean intersection over union of ink pixels
  double shareBelow08 = 0;   // share of syllables whose IoU is below 0.8
  // The same share without the syllables of ㅝ ㅞ ㅟ with a final, whose
  // initial the file's set 7 cannot place where Unifont does.
  double shareBelow08OutsideWoGroup = 0;
  std::vector<int> worst;    // a few syllable numbers (from U+AC00), worst first
};

// Composes every syllable with ComposeSyllable from the loaded fonts and
// compares each cell with the precomposed glyph.
Legibility MeasureLegibility(const std::vector<unifont::FullGlyph>& precomposed);

}  // namespace fontcheck
