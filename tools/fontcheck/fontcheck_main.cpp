// fontcheck: how legible the generated fonts are, and a sheet to look at.
//   fontcheck DATA_DIR SHEET_PNG
// Loads DATA_DIR/fonts, composes all 11172 syllables with ComposeSyllable,
// compares each with Unifont's precomposed glyph (intersection over union of
// the ink) and draws the sample sheet over DATA_DIR/test.zgf.
#include <cstdio>

#include "engine/platform/headless/headless_backend.h"
#include "engine/platform/messages.h"
#include "engine/text/fonts.h"
#include "tools/fontcheck/font_sheet.h"
#include "tools/fontcheck/legibility.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fontcheck DATA_DIR SHEET_PNG\n");
    return 2;
  }
  const std::string dataDir = argv[1];
  auto backend = platform::CreateHeadlessBackend(platform::InputScript{});
  platform::StartWith(backend.get(), platform::RunOptions{});
  LoadFonts(nullptr, dataDir + "/fonts/fnt0000.fnt", dataDir + "/fonts/fnt0001.fnt");
  if (platform::QuitPosted()) return 1;  // the box said which file

  unifont::Glyphs unifontGlyphs;
  std::string error;
  if (!unifont::Read(unifont::DefaultPath(), unifontGlyphs, error)) {
    std::fprintf(stderr, "fontcheck: %s\n", error.c_str());
    return 1;
  }
  const fontcheck::Legibility legibility = fontcheck::MeasureLegibility(unifontGlyphs.syllables);
  std::printf("syllables: %d\n", unifont::kSyllableCount);
  std::printf("mean IoU: %.4f\n", legibility.meanIou);
  std::printf("below 0.8: %.2f%%\n", 100 * legibility.shareBelow08);
  std::printf("below 0.8 outside wo/we/wi with a final: %.2f%%\n",
              100 * legibility.shareBelow08OutsideWoGroup);
  std::printf("worst:");
  for (int s : legibility.worst) std::printf(" U+%04X", 0xAC00 + s);
  std::printf("\n");

  if (!fontcheck::WriteFontSheet(dataDir + "/test.zgf", argv[2], error)) {
    std::fprintf(stderr, "fontcheck: %s\n", error.c_str());
    return 1;
  }
  std::printf("sheet: %s\n", argv[2]);
  return 0;
}
