/*
 * Paints a 640 x 480 RGB565 surface in memory and saves it as a PNG. The background goes down
 * first, then the same block of sample lines is drawn twice, once over the picture half and once
 * over the black half, so each style can be judged on both. The lines go through DrawString, so
 * the fonts must be loaded before the sheet is made.
 */
#include "tools/fontcheck/font_sheet.h"

#include "engine/display/drawing.h"
#include "engine/platform/png_writer.h"
#include "engine/platform/surface.h"
#include "engine/text/draw_string.h"
#include "engine/text/johab.h"
#include "tools/zgf/zgf_writer.h"

namespace fontcheck {
namespace {

constexpr const char* kKorean = JohabText<"세린: 데코, 시스템이 움직이기 시작했어.">;
constexpr const char* kKorean2 = JohabText<"뛰어! 엘리베이터는 B70까지 내려간다.">;
// Compound vowels before a final, whose initials once fell apart.
constexpr const char* kKorean3 = JohabText<"원래 권력은 왼쪽, 환한 광장에서 뛴 쥔 뭔가 됐어.">;
constexpr const char* kEnglish = "Part I  Loading...  To Be Continue...";

void FillBackground(platform::Surface& surface, const std::string& picturePath) {
  zgf::Picture picture;
  // The reason is dropped because an unreadable picture is no failure here: the gradient takes its
  // place.
  std::string ignored;
  const bool havePicture =
      zgf::Read(picturePath, picture, ignored) && picture.width >= 640 && picture.height >= 240;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      // The lower half keeps this black. In the gradient, red grows from 0 at the left edge to 254
      // at x = 639, and blue follows y.
      uint16_t colour = 0;
      if (y < 240)
        colour = havePicture ? picture.pixels[static_cast<size_t>(y + 60) * picture.width + x]
                             : static_cast<uint16_t>(PackRgb565(x * 255 / 640, 90, y));
      // The pitch is in bytes and a pixel takes two, so half the pitch is the step from one row to
      // the next.
      surface.pixels[static_cast<size_t>(y) * (surface.pitch / 2) + x] = colour;
    }
}

// One block of lines: each style alone, then the game's two-pass outline.
void DrawBlock(const SurfaceHandle& surface, int top) {
  const int32_t white = 0xFFFF, dark = PackRgb565(20, 20, 40);
  const int32_t yellow = PackRgb565(255, 230, 120);
  struct Line {
    const char* label;
    int32_t style;
    int32_t colour;
  };
  const Line lines[] = {{"Plain", Plain, white},
                        {"Outline", Outline, yellow},
                        {"Inverse", Inverse, PackRgb565(60, 90, 160)},
                        {"Shadow", Shadow, yellow}};
  int y = top;
  for (const Line& line : lines) {
    DrawString(nullptr, 8, y, line.label, line.colour, line.style, surface);
    DrawString(nullptr, 80, y, kKorean, line.colour, line.style, surface);
    y += 20;
  }
  // Outline in a dark colour, then plain in a bright one: the game's text.
  for (const char* text : {kKorean, kKorean2, kKorean3, kEnglish}) {
    // The order matters: the white pass has to come second so that the letters lie on top of their
    // dark outline.
    DrawString(nullptr, 80, y, text, dark, Outline, surface);
    DrawString(nullptr, 80, y, text, white, Plain, surface);
    y += 20;
  }
  // Shadow under plain: the other two-pass look.
  DrawString(nullptr, 80, y, kKorean2, dark, Shadow, surface);
  DrawString(nullptr, 80, y, kKorean2, white, Plain, surface);
}

}  // namespace

bool WriteFontSheet(const std::string& picturePath, const std::string& pngPath,
                    std::string& error) {
  SurfaceHandle surface = platform::NewSurface(640, 480);
  FillBackground(*surface, picturePath);
  DrawBlock(surface, 36);
  DrawBlock(surface, 276);
  return platform::WriteRgb565Png(pngPath, surface->pixels.data(), 640, 480, surface->pitch / 2,
                                  error);
}

}  // namespace fontcheck
