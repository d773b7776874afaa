// A sheet for looking at syllables pixel by pixel: each composed syllable
// beside Unifont's at 4x, with its code, overlap and (strokes, counters).
#pragma once

#include <string>
#include <vector>

#include "tools/fontcheck/legibility.h"

namespace fontcheck {

struct SheetSection {
  std::string title;
  std::vector<int> syllables;  // numbers from U+AC00
};

// Draws the sections one under another, six syllables a row, and writes the
// PNG. Ours is drawn in white where its shape is Unifont's, in orange where
// not; Unifont's in pale green. False with a reason on failure.
bool WriteShapeSheet(const std::vector<SheetSection>& sections, const Legibility& legibility,
                     const std::vector<unifont::FullGlyph>& precomposed, const std::string& pngPath,
                     std::string& error);

}  // namespace fontcheck
