/*
 * Draws enlarged glyph pairs with captions into a pixel buffer of its own and saves it as a PNG.
 * The sections are walked twice: the first walk adds up the height so the buffer can be allocated,
 * the second draws, and both must advance by the same amounts. The composed cell is made afresh
 * from the loaded fonts, while the overlap and shapes in the captions come from the scores
 * measured earlier.
 */
#include "tools/fontcheck/shape_sheet.h"

#include <cstdio>

#include "engine/display/drawing.h"
#include "engine/platform/png_writer.h"
#include "engine/text/fonts.h"

namespace fontcheck {
namespace {

constexpr int kScale = 4;
constexpr int kCell = 16 * kScale;  // one glyph drawn at 4x
constexpr int kPairGap = 4;         // between ours and Unifont's
constexpr int kEntryWidth = 2 * kCell + kPairGap;
constexpr int kEntryGap = 16;
constexpr int kPerRow = 6;
constexpr int kLabelHeight = 16;
// The glyph, two caption lines and 10 pixels of space: 64 + 32 + 10 = 106.
constexpr int kEntryHeight = kCell + 2 * kLabelHeight + 10;
constexpr int kTitleHeight = 24;
constexpr int kMargin = 12;
// Comes to 24 + 6 * 132 + 5 * 16 = 896 pixels.
constexpr int kWidth = 2 * kMargin + kPerRow * kEntryWidth + (kPerRow - 1) * kEntryGap;

// The width is fixed, but height and pixels must be set, in that order, before anything is drawn.
struct Canvas {
  int width = kWidth, height = 0;
  std::vector<uint16_t> pixels;
  // Clips pixel by pixel, so a title too long for the sheet is cut off at the edge instead of
  // running into the next row.
  void Fill(int x, int y, int w, int h, uint16_t colour) {
    for (int yy = y; yy < y + h; ++yy)
      for (int xx = x; xx < x + w; ++xx)
        if (xx >= 0 && xx < width && yy >= 0 && yy < height)
          pixels[static_cast<size_t>(yy) * width + xx] = colour;
  }
};

// Text in the loaded half-width font, at 1x.
void Text(Canvas& canvas, int x, int y, const std::string& text, uint16_t colour) {
  // The bytes are taken as unsigned because each one indexes the glyph table; a signed char above
  // 127 would give a negative index.
  for (unsigned char ch : text) {
    for (int r = 0; r < 16; ++r) {
      const uint8_t bits = fonts.HalfWidthGlyphs[ch * kHalfWidthGlyphBytes + r];
      for (int c = 0; c < 8; ++c)
        if (bits & (0x80u >> c)) canvas.Fill(x + c, y + r, 1, 1, colour);
    }
    x += 8;
  }
}

void Glyph(Canvas& canvas, int x, int y, const unifont::FullGlyph& glyph, uint16_t ink) {
  const uint16_t paper = static_cast<uint16_t>(PackRgb565(40, 44, 60));
  const uint16_t grid = static_cast<uint16_t>(PackRgb565(52, 56, 74));
  // The whole square gets the grid colour first. Clear pixels then cover only 3 x 3 of their 4 x 4
  // and let the grid show at the right and bottom, while ink covers all 4 x 4, so strokes look
  // unbroken.
  canvas.Fill(x, y, kCell, kCell, grid);
  for (int r = 0; r < 16; ++r)
    for (int c = 0; c < 16; ++c) {
      const bool on = glyph[r] & (0x8000u >> c);
      // A one-pixel grid line between the 4 x 4 pixels of clear paper.
      canvas.Fill(x + c * kScale, y + r * kScale, on ? kScale : kScale - 1,
                  on ? kScale : kScale - 1, on ? ink : paper);
    }
}

std::string ShapeText(const assets::GlyphShape& shape) {
  return std::to_string(shape.components) + "," + std::to_string(shape.holes);
}

}  // namespace

bool WriteShapeSheet(const std::vector<SheetSection>& sections, const Legibility& legibility,
                     const std::vector<unifont::FullGlyph>& precomposed, const std::string& pngPath,
                     std::string& error) {
  Canvas canvas;
  canvas.height = kMargin;
  for (const SheetSection& section : sections) {
    // Rounds up to whole rows: 48 syllables give 53 / 6 = 8 rows, and 16 give 21 / 6 = 3.
    const int rows = (static_cast<int>(section.syllables.size()) + kPerRow - 1) / kPerRow;
    canvas.height += kTitleHeight + rows * kEntryHeight;
  }
  canvas.pixels.assign(static_cast<size_t>(canvas.width) * canvas.height,
                       static_cast<uint16_t>(PackRgb565(16, 16, 24)));
  const uint16_t white = 0xFFFF, label = static_cast<uint16_t>(PackRgb565(200, 200, 210));
  const uint16_t orange = static_cast<uint16_t>(PackRgb565(255, 150, 40));
  const uint16_t green = static_cast<uint16_t>(PackRgb565(170, 230, 170));
  int y = kMargin;
  for (const SheetSection& section : sections) {
    Text(canvas, kMargin, y + 2, section.title, white);
    y += kTitleHeight;
    for (size_t i = 0; i < section.syllables.size(); ++i) {
      // This number indexes both the scores and the precomposed glyphs, so it must be a valid
      // syllable number in each.
      const int s = section.syllables[i];
      const SyllableScore& score = legibility.scores[s];
      const int x = kMargin + static_cast<int>(i % kPerRow) * (kEntryWidth + kEntryGap);
      const int top = y + static_cast<int>(i / kPerRow) * kEntryHeight;
      Glyph(canvas, x, top, ComposedCell(s), score.SameShape() ? white : orange);
      Glyph(canvas, x + kCell + kPairGap, top, precomposed[s], green);
      char line[40];
      // A caption such as "U+AC00  0.85" has 12 characters, 96 pixels wide, and so fits under the
      // 132 pixel pair.
      std::snprintf(line, sizeof line, "U+%04X  %.2f", 0xAC00 + s, score.iou);
      Text(canvas, x, top + kCell + 2, line, label);
      Text(canvas, x, top + kCell + 2 + kLabelHeight, ShapeText(score.ours),
           score.SameShape() ? label : orange);
      Text(canvas, x + kCell + kPairGap, top + kCell + 2 + kLabelHeight, ShapeText(score.unifont),
           label);
    }
    // Evaluated left to right: the division gives whole rows before the height is multiplied in.
    // It must match the row count used for the canvas height.
    y += (static_cast<int>(section.syllables.size()) + kPerRow - 1) / kPerRow * kEntryHeight;
  }
  return platform::WriteRgb565Png(pngPath, canvas.pixels.data(), canvas.width, canvas.height,
                                  canvas.width, error);
}

}  // namespace fontcheck
