// fonts/fnt0000.fnt (jamo glyph sets) and fonts/fnt0001.fnt (half-width
// glyphs), derived from GNU Unifont's precomposed Hangul and its 8 x 16 Latin.
#include <cstdio>
#include <cstdlib>

#include "tools/assets/fonts/jamo_fit.h"
#include "tools/assets/fonts/jamo_refine.h"
#include "tools/assets/generators.h"

namespace assets {

// Enough rounds for the votes to settle: later rounds change no pixel.
constexpr int kFitRounds = 8;
// Refinement sweeps: it settles well before this many.
constexpr int kRefineSweeps = 30;

void GenerateFonts(const AssetContext& context) {
  unifont::Glyphs glyphs;
  std::string error;
  if (!unifont::Read(unifont::DefaultPath(), glyphs, error)) {
    std::fprintf(stderr, "tarvola-assets: fonts: %s\n", error.c_str());
    std::exit(1);
  }
  JamoFont font = FitJamoFont(glyphs.syllables, kFitRounds);
  RefineForLegibility(font, glyphs.syllables, kRefineSweeps);
  WriteContentFile(context, "fonts/fnt0000.fnt", ComposedFontBytes(font));
  WriteContentFile(context, "fonts/fnt0001.fnt", HalfWidthFontBytes(glyphs));
}

}  // namespace assets
