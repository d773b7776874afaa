// The game's icon for desktops: Ardeko, pistol raised, before the Mainterm
// Center's tower at dusk, the system's red core glowing at its foot. Drawn
// once as vector art on a 256-unit square and written at the large sizes
// (icons/hicolor/NxN/apps/tarvola.png, RGBA) and as a scalable SVG
// (icons/hicolor/scalable/apps/tarvola.svg). The small sizes a panel or a
// window list shows get a simpler picture of their own, drawn on the pixel
// grid: the tower and its red core with strong outlines.
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/assets/art/canvas.h"
#include "tools/assets/art/characters/hero_draw.h"
#include "tools/assets/art/characters/hero_sheets.h"
#include "tools/assets/cairo_owned.h"
#include "tools/assets/generators.h"

namespace assets {
namespace {

constexpr int kSmallIconSizes[] = {16, 24, 32, 48};
constexpr int kLargeIconSizes[] = {64, 128, 256};

void DrawSky(cairo_t* cr) {
  const CairoPattern skyPattern = LinearPattern(0, 0, 0, 256);
  cairo_pattern_t* sky = skyPattern.get();
  cairo_pattern_add_color_stop_rgb(sky, 0.0, 0x1b / 255.0, 0x18 / 255.0, 0x38 / 255.0);
  cairo_pattern_add_color_stop_rgb(sky, 0.55, 0x3b / 255.0, 0x4f / 255.0, 0x7a / 255.0);
  cairo_pattern_add_color_stop_rgb(sky, 0.82, 0xd9 / 255.0, 0x77 / 255.0, 0x4a / 255.0);
  cairo_pattern_add_color_stop_rgb(sky, 1.0, 0x7a / 255.0, 0x3a / 255.0, 0x3a / 255.0);
  RoundedRect(cr, 0, 0, 256, 256, 40);
  cairo_set_source(cr, sky);
  cairo_fill_preserve(cr);
  cairo_clip(cr);
}

void DrawSkyline(cairo_t* cr) {
  // Lower blocks of the city on either side of the tower.
  constexpr double kBlocks[][4] = {{0, 178, 30, 78},   {26, 196, 28, 60},  {52, 168, 24, 88},
                                   {172, 160, 26, 96}, {196, 186, 30, 70}, {224, 172, 32, 84}};
  for (const auto& b : kBlocks) FillRect(cr, b[0], b[1], b[2], b[3], 0x151b2c);
}

void DrawTower(cairo_t* cr) {
  // 152 floors: a tall shaft with a spire, lit window columns in steel blue.
  cairo_move_to(cr, 128, 10);
  cairo_line_to(cr, 136, 40);
  cairo_line_to(cr, 156, 52);
  cairo_line_to(cr, 160, 256);
  cairo_line_to(cr, 96, 256);
  cairo_line_to(cr, 100, 52);
  cairo_line_to(cr, 120, 40);
  cairo_close_path(cr);
  SetRgb(cr, 0x1e2a42);
  cairo_fill(cr);
  for (int column = 0; column < 4; ++column) {
    const double x = 108 + column * 11;
    for (double y = 60; y < 176; y += 9) {
      FillRect(cr, x, y, 6, 4, 0x6fd6e8, (column + static_cast<int>(y)) % 3 == 0 ? 0.35 : 0.8);
    }
  }
}

void DrawCore(cairo_t* cr) {
  const CairoPattern glowPattern = RadialPattern(128, 206, 4, 128, 206, 58);
  cairo_pattern_t* glow = glowPattern.get();
  cairo_pattern_add_color_stop_rgba(glow, 0.0, 1.0, 0.95, 0.85, 1.0);
  cairo_pattern_add_color_stop_rgba(glow, 0.2, 1.0, 0.2, 0.15, 0.95);
  cairo_pattern_add_color_stop_rgba(glow, 1.0, 0.8, 0.0, 0.1, 0.0);
  cairo_set_source(cr, glow);
  cairo_arc(cr, 128, 206, 58, 0, 6.2832);
  cairo_fill(cr);
}

void DrawArdeko(cairo_t* cr) {
  // A pale haze behind him keeps the dark coat apart from the dusk at the
  // small sizes.
  const CairoPattern hazePattern = RadialPattern(58, 140, 6, 58, 140, 96);
  cairo_pattern_t* haze = hazePattern.get();
  cairo_pattern_add_color_stop_rgba(haze, 0.0, 0.85, 0.9, 1.0, 0.55);
  cairo_pattern_add_color_stop_rgba(haze, 1.0, 0.85, 0.9, 1.0, 0.0);
  cairo_set_source(cr, haze);
  cairo_arc(cr, 58, 140, 96, 0, 6.2832);
  cairo_fill(cr);
  // The hero's firing cell (80 x 140), scaled to stand on the icon's floor.
  cairo_save(cr);
  cairo_translate(cr, 6, 66);
  cairo_scale(cr, 1.3, 1.3);
  hero::DrawHero(cr, hero::FireStandPose(hero::kGround, hero::kStandMuzzle));
  cairo_restore(cr);
}

void DrawLargeIcon(cairo_t* cr, double size) {
  cairo_scale(cr, size / 256.0, size / 256.0);
  DrawSky(cr);
  DrawSkyline(cr);
  DrawTower(cr);
  DrawCore(cr);
  DrawArdeko(cr);
}

// The small picture, in pixels of the icon's own size so that its edges fall
// on whole pixels: a dusk tile with a dark border (it stands out on a light
// panel), a dark tower with a pale rim (it stands out against the tile and
// a dark panel) and the glowing red core at the tower's foot.
void DrawSmallIcon(cairo_t* cr, int size) {
  const double s = size;
  const auto px = [size](double sixteenths) { return std::round(sixteenths * size / 16.0); };
  const double line = std::max(1, size / 16);
  const double border = std::max(1.0, std::round(size / 20.0));
  const double coreX = s / 2, coreY = px(12.5), coreRadius = s * 0.17;
  const double glowRadius = coreRadius * 1.4;

  RoundedRect(cr, 0, 0, s, s, px(3));
  cairo_clip(cr);
  FillVerticalGradient(cr, 0, 0, s, s, 0x3f5f96, 0xe48a52);

  // The tower: a shaft with a pointed crown, its rim inside its outline.
  const double left = px(5), right = s - left, shoulder = px(4), apex = px(0.5);
  const double half = line / 2;
  cairo_move_to(cr, left + half, s);
  cairo_line_to(cr, left + half, shoulder);
  cairo_line_to(cr, s / 2, apex + half);
  cairo_line_to(cr, right - half, shoulder);
  cairo_line_to(cr, right - half, s);
  cairo_close_path(cr);
  SetRgb(cr, 0x111829);
  cairo_fill_preserve(cr);
  SetRgb(cr, 0xdcecfa);
  cairo_set_line_width(cr, line);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  cairo_stroke(cr);
  // Lit floors where there are pixels enough for them.
  if (size >= 32) {
    const double cell = size >= 48 ? 2 : 1;
    const double inner = left + line + 1, innerRight = right - line - 1;
    for (double y = shoulder + 2; y + cell <= coreY - glowRadius; y += 2 * cell) {
      for (double x = inner; x + cell <= innerRight; x += 2 * cell) {
        const int lit = static_cast<int>((x + 2 * y) / cell) % 3;
        FillRect(cr, x, y, cell, cell, 0x7fe0f0, lit == 0 ? 0.35 : 0.85);
      }
    }
  }

  // The core: a red glow around a white-hot centre, ringed in dark red.
  const CairoPattern glowPattern = RadialPattern(coreX, coreY, 0, coreX, coreY, glowRadius);
  cairo_pattern_t* glow = glowPattern.get();
  cairo_pattern_add_color_stop_rgba(glow, 0.0, 1.0, 0.25, 0.15, 0.9);
  cairo_pattern_add_color_stop_rgba(glow, 1.0, 1.0, 0.1, 0.1, 0.0);
  cairo_set_source(cr, glow);
  cairo_arc(cr, coreX, coreY, glowRadius, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_arc(cr, coreX, coreY, coreRadius, 0, 2 * M_PI);
  SetRgb(cr, 0xff2a1c);
  cairo_fill_preserve(cr);
  SetRgb(cr, 0x4a0608);
  cairo_set_line_width(cr, line);
  cairo_stroke(cr);
  cairo_arc(cr, coreX, coreY, std::max(1.0, coreRadius * 0.4), 0, 2 * M_PI);
  SetRgb(cr, 0xfff2d8);
  cairo_fill(cr);

  // The tile's border, last, so nothing covers it.
  cairo_reset_clip(cr);
  RoundedRect(cr, border / 2, border / 2, s - border, s - border, px(3) - border / 2);
  SetRgb(cr, 0x0a0d18);
  cairo_set_line_width(cr, border);
  cairo_stroke(cr);
}

// Cairo's encoders hand over a file's bytes piece by piece.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* bytes = static_cast<std::vector<uint8_t>*>(closure);
  bytes->insert(bytes->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

[[noreturn]] void CannotWrite(const AssetContext& context, const std::string& path) {
  std::fprintf(stderr, "tarvola-assets: cannot write %s/%s\n", context.outDir.c_str(),
               path.c_str());
  std::exit(1);
}

void SavePngIcon(const AssetContext& context, int size) {
  Canvas canvas = NewCanvas(size, size);
  if (size < kLargeIconSizes[0]) {
    DrawSmallIcon(canvas.cr.get(), size);
  } else {
    DrawLargeIcon(canvas.cr.get(), size);
  }
  cairo_surface_flush(canvas.surface.get());
  const std::string name = std::to_string(size) + "x" + std::to_string(size);
  const std::string path = "icons/hicolor/" + name + "/apps/tarvola.png";
  std::vector<uint8_t> png;
  if (cairo_surface_write_to_png_stream(canvas.surface.get(), AppendBytes, &png) !=
      CAIRO_STATUS_SUCCESS) {
    CannotWrite(context, path);
  }
  WriteContentFile(context, path, png);
  FreeCanvas(canvas);
}

// Cairo names the document's surfaces by a counter shared by every surface
// the process made ("surface8"), so one run of all the generators would
// write other names than the icon's generator alone: they are renumbered in
// the order they appear, for the same bytes from every run.
std::vector<uint8_t> WithStableSurfaceIds(const std::vector<uint8_t>& svg) {
  const std::string text(svg.begin(), svg.end());
  const std::string kName = "surface";
  std::vector<std::string> seen;
  std::string out;
  size_t at = 0;
  for (size_t found; (found = text.find(kName, at)) != std::string::npos;) {
    size_t end = found + kName.size();
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    out.append(text, at, end - at);
    if (end > found + kName.size()) {
      const std::string number = text.substr(found + kName.size(), end - found - kName.size());
      auto it = std::find(seen.begin(), seen.end(), number);
      if (it == seen.end()) it = seen.insert(seen.end(), number);
      out.resize(out.size() - number.size());
      out += std::to_string(it - seen.begin() + 1);
    }
    at = end;
  }
  out.append(text, at, std::string::npos);
  return std::vector<uint8_t>(out.begin(), out.end());
}

// The large picture through Cairo's SVG surface: the same drawing calls, as
// vector paths and gradients.
void SaveSvgIcon(const AssetContext& context) {
  const std::string path = "icons/hicolor/scalable/apps/tarvola.svg";
  std::vector<uint8_t> svg;
  {
    CairoSurface surface(cairo_svg_surface_create_for_stream(AppendBytes, &svg, 256, 256));
    cairo_svg_surface_restrict_to_version(surface.get(), CAIRO_SVG_VERSION_1_1);
    cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_PX);
    CairoContext cr(cairo_create(surface.get()));
    DrawLargeIcon(cr.get(), 256);
    cr.reset();
    cairo_surface_finish(surface.get());
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) CannotWrite(context, path);
  }
  WriteContentFile(context, path, WithStableSurfaceIds(svg));
}

}  // namespace

void GenerateIcon(const AssetContext& context) {
  for (int size : kSmallIconSizes) SavePngIcon(context, size);
  for (int size : kLargeIconSizes) SavePngIcon(context, size);
  SaveSvgIcon(context);
}

}  // namespace assets
