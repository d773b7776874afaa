// fontcheck: how legible the generated fonts are, and sheets to look at.
//   fontcheck DATA_DIR SHEET_PNG [SHAPES_PNG]
// Loads DATA_DIR/fonts, composes all 11172 syllables with ComposeSyllable
// and compares each with Unifont's precomposed glyph: by overlap of the ink
// (intersection over union) and by shape, (8-connected ink components,
// enclosed background regions), over all syllables and over the 2350 common
// ones of KS X 1001. Draws the sample sheet over DATA_DIR/test.zgf and, when
// asked, the sheet of syllables beside Unifont's at 4x.
#include <cstdio>
#include <string>

#include "engine/platform/headless/headless_backend.h"
#include "engine/platform/messages.h"
#include "engine/text/fonts.h"
#include "tools/fontcheck/common_syllables.h"
#include "tools/fontcheck/font_sheet.h"
#include "tools/fontcheck/legibility.h"
#include "tools/fontcheck/shape_sheet.h"

namespace {

constexpr int kWorstShown = 48;

// Syllables whose compound vowel and final once broke their strokes.
constexpr char16_t kSamples[] = u"원권윈뭔된환놘뛴궈쥔왼완괜웬쉰횡";

// A syllable's UTF-8 bytes (every one is three bytes long).
std::string Utf8(int s) {
  const char32_t code = 0xAC00 + static_cast<char32_t>(s);
  return {static_cast<char>(0xE0 | code >> 12), static_cast<char>(0x80 | (code >> 6 & 0x3F)),
          static_cast<char>(0x80 | (code & 0x3F))};
}

void Report(const fontcheck::Legibility& legibility, const std::vector<bool>& common) {
  std::printf("syllables: %zu\n", legibility.scores.size());
  std::printf("mean IoU: %.4f\n", legibility.meanIou);
  std::printf("mean IoU, compound vowel with a final: %.4f; all others: %.4f\n",
              legibility.meanIouCompoundWithFinal, legibility.meanIouOthers);
  std::printf("below 0.8: %.2f%%\n", 100 * legibility.shareBelow08);
  std::printf("Unifont's (components, holes), all syllables: %.2f%%\n",
              100 * legibility.sameShapeAll);
  std::printf("Unifont's (components, holes), common (KS X 1001) syllables: %.2f%%\n",
              100 * legibility.sameShapeCommon);
  std::printf(
      "Unifont's (components, holes), common with a compound vowel and a final (%d): "
      "%.2f%%\n",
      legibility.commonCompoundCount, 100 * legibility.sameShapeCommonCompound);
  std::string other;
  for (size_t s = 0; s < legibility.scores.size(); ++s)
    if (common[s] && !legibility.scores[s].SameShape()) other += Utf8(static_cast<int>(s));
  std::printf("common syllables with other strokes or counters: %s\n",
              other.empty() ? "none" : other.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: fontcheck DATA_DIR SHEET_PNG [SHAPES_PNG]\n");
    return 2;
  }
  const std::string dataDir = argv[1];
  auto backend = platform::CreateHeadlessBackend(platform::InputScript{});
  platform::StartWith(backend.get(), platform::RunOptions{});
  LoadFonts(nullptr, dataDir + "/fonts/fnt0000.fnt", dataDir + "/fonts/fnt0001.fnt");
  if (platform::QuitPosted()) return 1;  // the box said which file

  unifont::Glyphs unifontGlyphs;
  std::vector<bool> common;
  std::string error;
  if (!unifont::Read(unifont::DefaultPath(), unifontGlyphs, error) ||
      !fontcheck::CommonSyllables(common, error)) {
    std::fprintf(stderr, "fontcheck: %s\n", error.c_str());
    return 1;
  }
  const fontcheck::Legibility legibility =
      fontcheck::MeasureLegibility(unifontGlyphs.syllables, common, kWorstShown);
  Report(legibility, common);

  if (!fontcheck::WriteFontSheet(dataDir + "/test.zgf", argv[2], error)) {
    std::fprintf(stderr, "fontcheck: %s\n", error.c_str());
    return 1;
  }
  std::printf("sheet: %s\n", argv[2]);
  if (argc == 4) {
    fontcheck::SheetSection samples{"Samples: ours (left) beside Unifont's (right)", {}};
    for (char16_t ch : kSamples)
      if (ch) samples.syllables.push_back(ch - 0xAC00);
    const fontcheck::SheetSection worst{
        "The 48 common syllables furthest from Unifont's (components, holes)",
        legibility.worstShapes};
    if (!fontcheck::WriteShapeSheet({samples, worst}, legibility, unifontGlyphs.syllables, argv[3],
                                    error)) {
      std::fprintf(stderr, "fontcheck: %s\n", error.c_str());
      return 1;
    }
    std::printf("shapes: %s\n", argv[3]);
  }
  return 0;
}
