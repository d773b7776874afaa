// The game's icon for desktops: Ardeko, pistol raised, before the Mainterm
// Center's tower at dusk, the system's red core glowing at its foot. Drawn
// once as vector art on a 256-unit square and written at each size the
// desktop asks for: icons/hicolor/NxN/apps/tarvola.png (RGBA).
#include <cairo.h>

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

constexpr int kIconSizes[] = {32, 64, 128, 256};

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

// Cairo's PNG encoder hands over the file's bytes piece by piece.
cairo_status_t AppendPngBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* bytes = static_cast<std::vector<uint8_t>*>(closure);
  bytes->insert(bytes->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

void SaveIcon(const AssetContext& context, int size) {
  Canvas canvas = NewCanvas(size, size);
  cairo_scale(canvas.cr.get(), size / 256.0, size / 256.0);
  DrawSky(canvas.cr.get());
  DrawSkyline(canvas.cr.get());
  DrawTower(canvas.cr.get());
  DrawCore(canvas.cr.get());
  DrawArdeko(canvas.cr.get());
  cairo_surface_flush(canvas.surface.get());
  const std::string name = std::to_string(size) + "x" + std::to_string(size);
  const std::string path = "icons/hicolor/" + name + "/apps/tarvola.png";
  std::vector<uint8_t> png;
  if (cairo_surface_write_to_png_stream(canvas.surface.get(), AppendPngBytes, &png) !=
      CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "tarvola-assets: cannot write %s/%s\n", context.outDir.c_str(),
                 path.c_str());
    std::exit(1);
  }
  WriteContentFile(context, path, png);
  FreeCanvas(canvas);
}

}  // namespace

void GenerateIcon(const AssetContext& context) {
  for (int size : kIconSizes) SaveIcon(context, size);
}

}  // namespace assets
