// The table-driven text drawing (DrawString, and its SSE2 and AVX2 cell
// forms each) against the pixel-by-pixel drawing it replaced, kept here as
// the reference: every syllable of the composed font
// and every glyph of the half-width font, in all four styles, over a
// patterned background, across all four edges of the surface.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/cpu_features.h"
#include "engine/text/compose.h"
#include "engine/text/draw_string.h"
#include "engine/text/fonts.h"
#include "engine/text/glyph_blend.h"
#include "engine/text/johab.h"
#include "engine/text/text_style.h"
#include "tests/text/font_reset_fixture.h"

namespace {

// A branch and two bounds checks per pixel, low byte first.
void ReferenceCell(platform::Surface& surface, int x, int y, const uint8_t* cell, int width,
                   int32_t colour) {
  uint8_t* pixels = reinterpret_cast<uint8_t*>(surface.pixels.data());
  const uint8_t low = static_cast<uint8_t>(colour & 0xFF);
  const uint8_t high = static_cast<uint8_t>((colour >> 8) & 0xFF);
  const int bytesPerRow = width / 8;
  for (int row = 0; row < 16; ++row) {
    const int py = y + row;
    if (py < 0 || py >= surface.height) continue;
    for (int column = 0; column < width; ++column) {
      const int px = x + column;
      if (px < 0 || px >= surface.width) continue;
      const uint8_t bits = cell[row * bytesPerRow + column / 8];
      if ((bits & (0x80 >> (column % 8))) == 0) continue;
      uint8_t* pixel = pixels + static_cast<ptrdiff_t>(py) * surface.pitch + 2 * px;
      pixel[0] = low;
      pixel[1] = high;
    }
  }
}

// The syllable's jamo glyphs OR-ed into a cleared cell a byte at a time.
void ReferenceCompose(uint8_t lead, uint8_t trail, uint8_t* cell) {
  std::memset(cell, 0, kFullWidthGlyphBytes);
  const SyllableParts parts = SplitSyllable(lead, trail);
  const uint8_t* glyphs[3] = {
      parts.initial ? fonts.InitialGlyphs + InitialGlyphOffset(parts.initialSet, parts.initial)
                    : nullptr,
      parts.medial ? fonts.MedialGlyphs + MedialGlyphOffset(parts.medialSet, parts.medial)
                   : nullptr,
      parts.final ? fonts.FinalGlyphs + FinalGlyphOffset(parts.finalSet, parts.final) : nullptr};
  for (const uint8_t* glyph : glyphs) {
    for (int k = 0; glyph && k < kFullWidthGlyphBytes; ++k) cell[k] |= glyph[k];
  }
}

void ReferenceString(platform::Surface& surface, int x, int y, const std::string& text,
                     int32_t colour, int32_t style) {
  for (size_t i = 0; i < text.size(); ++i) {
    std::memset(fonts.FullWidthCell, 0, sizeof fonts.FullWidthCell);
    std::memset(fonts.HalfWidthCell, 0, sizeof fonts.HalfWidthCell);
    const uint8_t b = static_cast<uint8_t>(text[i]);
    if (b < 0x80) {
      std::memcpy(fonts.HalfWidthCell, fonts.HalfWidthGlyphs + b * kHalfWidthGlyphBytes,
                  kHalfWidthGlyphBytes);
      ApplyTextStyle(fonts.HalfWidthCell, kHalfWidthGlyphBytes, style);
      ReferenceCell(surface, x, y, fonts.HalfWidthCell, 8, colour);
      x += 8;
    } else {
      ReferenceCompose(b, static_cast<uint8_t>(text.c_str()[i + 1]), fonts.FullWidthCell);
      ++i;
      ApplyTextStyle(fonts.FullWidthCell, kFullWidthGlyphBytes, style);
      ReferenceCell(surface, x, y, fonts.FullWidthCell, 16, colour);
      x += 16;
    }
  }
}

// DrawString's walk through the text with one chosen form of the cell
// drawing (DrawString itself takes the processor's best).
void StringAs(GlyphBlendForm form, platform::Surface& surface, int x, int y,
              const std::string& text, int32_t colour, int32_t style) {
  const GlyphTarget target{reinterpret_cast<uint8_t*>(surface.pixels.data()), surface.pitch,
                           surface.width, surface.height};
  uint8_t cell[kFullWidthGlyphBytes];
  for (size_t i = 0; i < text.size(); ++i) {
    const uint8_t b = static_cast<uint8_t>(text[i]);
    const bool fullWidth = b >= 0x80;
    if (fullWidth) {
      ComposeSyllable(b, static_cast<uint8_t>(text.c_str()[i + 1]), cell);
      ++i;
    } else {
      std::memcpy(cell, fonts.HalfWidthGlyphs + b * kHalfWidthGlyphBytes, kHalfWidthGlyphBytes);
    }
    const int bytes = fullWidth ? kFullWidthGlyphBytes : kHalfWidthGlyphBytes;
    ApplyTextStyle(cell, bytes, style);
    BlendGlyphCellAs(form, target, x, y, cell, fullWidth ? 16 : 8,
                     static_cast<uint16_t>(colour & 0xFFFF));
    x += fullWidth ? 16 : 8;
  }
}

// Strings of at most `per` characters: all 11172 syllables, then every
// half-width glyph but the terminator, then a string ending in a lone lead byte.
std::vector<std::string> EveryGlyph(size_t per) {
  std::vector<std::string> strings(1);
  auto add = [&](std::string character) {
    if (strings.back().size() >= per * 2) strings.emplace_back();
    strings.back() += character;
  };
  for (char32_t c = johab::kFirstSyllable; c <= johab::kLastSyllable; ++c) {
    const uint16_t code = johab::SyllableCode(c);
    add({static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)});
  }
  strings.emplace_back();
  for (int b = 1; b < 0x80; ++b) add(std::string(2, static_cast<char>(b)));
  strings.push_back("AB\x88");
  return strings;
}

void Pattern(platform::Surface& surface) {
  for (size_t i = 0; i < surface.pixels.size(); ++i)
    surface.pixels[i] = static_cast<uint16_t>((i * 2654435761u) >> 13);
}

using DrawStringReferenceTest = testing_support::FontResetTest;

TEST_F(DrawStringReferenceTest, EveryGlyphInEveryStyleDrawsAsThePixelByPixelDrawing) {
  const std::string dir = std::string(TARVOLA_DATA_DIR) + "/fonts/";
  if (!std::filesystem::exists(dir + "fnt0000.fnt")) GTEST_SKIP() << "content not built";
  LoadFonts(window, dir + "fnt0000.fnt", dir + "fnt0001.fnt");
  ASSERT_TRUE(Boxes().empty());
  // 100 x 40: each string (up to 192 pixels) runs off the right edge from
  // most places; the places cut every side, by whole and by partial bytes
  // of a cell, and lie wholly outside.
  struct Place {
    int x, y;
  };
  const Place places[] = {{3, 5},   {-13, -5}, {-8, 20},  {-1, 27}, {91, 30}, {-150, 12},
                          {0, -15}, {5, 39},   {-200, 0}, {0, -16}, {0, 40},  {100, 0}};
  auto expected = platform::NewSurface(100, 40);
  auto actual = platform::NewSurface(100, 40);
  auto sse2 = platform::NewSurface(100, 40);
  auto avx2 = platform::NewSurface(100, 40);
  uint8_t fullCell[kFullWidthGlyphBytes], halfCell[kHalfWidthGlyphBytes];
  const auto strings = EveryGlyph(12);
  for (int32_t style : {Plain, Outline, Inverse, Shadow}) {
    for (size_t s = 0; s < strings.size(); ++s) {
      const int32_t colour = s % 2 ? 0x5FF5 : 0x10001;  // bits above 16 are not drawn
      for (const Place& place : places) {
        Pattern(*expected);
        Pattern(*actual);
        ReferenceString(*expected, place.x, place.y, strings[s], colour, style);
        std::memcpy(fullCell, fonts.FullWidthCell, sizeof fullCell);
        std::memcpy(halfCell, fonts.HalfWidthCell, sizeof halfCell);
        DrawString(window, place.x, place.y, strings[s].c_str(), colour, style, actual);
        ASSERT_EQ(actual->pixels, expected->pixels)
            << "string " << s << " style " << style << " at " << place.x << "," << place.y;
        ASSERT_EQ(std::memcmp(fullCell, fonts.FullWidthCell, sizeof fullCell), 0) << s;
        ASSERT_EQ(std::memcmp(halfCell, fonts.HalfWidthCell, sizeof halfCell), 0) << s;
        Pattern(*sse2);
        StringAs(GlyphBlendForm::kSse2, *sse2, place.x, place.y, strings[s], colour, style);
        ASSERT_EQ(sse2->pixels, expected->pixels) << "SSE2, string " << s << " style " << style;
        if (platform::CpuHasAvx2()) {
          Pattern(*avx2);
          StringAs(GlyphBlendForm::kAvx2, *avx2, place.x, place.y, strings[s], colour, style);
          ASSERT_EQ(avx2->pixels, expected->pixels) << "AVX2, string " << s << " style " << style;
        }
      }
    }
  }
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(actual->locks, 0);
}

}  // namespace
