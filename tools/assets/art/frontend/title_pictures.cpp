// The title screen: the scrolling band of the night city (a seamless loop,
// its column 639 meets column 0) and the title image with the logo and the
// blinking prompt on black.
#include <cmath>

#include "tools/assets/art/frontend/frontend_art.h"
#include "tools/assets/art/frontend/frontend_paint.h"
#include "tools/assets/cairo_owned.h"

namespace assets::frontend {
namespace {

constexpr double kWidth = 640;

// A highway of light streaks along the ground: horizontal, so it tiles.
void LightTrails(cairo_t* cr, double y) {
  SetRgb(cr, 0x0a0b14);
  cairo_rectangle(cr, 0, y, kWidth, 10);
  cairo_fill(cr);
  for (int lane = 0; lane < 4; ++lane) {
    const uint32_t colour = lane < 2 ? 0xfff0c0 : 0xff5030;
    SetRgb(cr, colour, 0.55 - lane % 2 * 0.2);
    cairo_rectangle(cr, 0, y + 2 + lane * 2, kWidth, 1);
    cairo_fill(cr);
  }
  SetRgb(cr, 0x303850);
  cairo_rectangle(cr, 0, y - 1, kWidth, 1);
  cairo_fill(cr);
}

void DrawBand(const AssetContext& context) {
  Canvas canvas = NewCanvas(640, 480);
  cairo_t* cr = canvas.cr.get();
  CairoPattern sky = LinearPattern(0, 0, 0, 400);
  cairo_pattern_add_color_stop_rgb(sky.get(), 0, 0.02, 0.03, 0.10);
  cairo_pattern_add_color_stop_rgb(sky.get(), 0.55, 0.11, 0.09, 0.25);
  cairo_pattern_add_color_stop_rgb(sky.get(), 0.82, 0.42, 0.17, 0.36);
  cairo_pattern_add_color_stop_rgb(sky.get(), 1, 0.80, 0.42, 0.30);
  cairo_set_source(cr, sky.get());
  cairo_paint(cr);
  for (double offset : {-kWidth, 0.0, kWidth}) {
    Stars(cr, offset, 5, kWidth, 230, 110, 41);
    // A pale moon with a soft halo, low over the towers.
    CairoPattern halo = RadialPattern(offset + 470, 250, 20, offset + 470, 250, 90);
    cairo_pattern_add_color_stop_rgba(halo.get(), 0, 1, 0.9, 0.8, 0.25);
    cairo_pattern_add_color_stop_rgba(halo.get(), 1, 1, 0.8, 0.7, 0);
    cairo_set_source(cr, halo.get());
    cairo_paint(cr);
    CairoPattern moon = RadialPattern(offset + 462, 242, 4, offset + 470, 250, 22);
    cairo_pattern_add_color_stop_rgb(moon.get(), 0, 1, 0.97, 0.9);
    cairo_pattern_add_color_stop_rgb(moon.get(), 1, 0.93, 0.78, 0.66);
    cairo_set_source(cr, moon.get());
    cairo_arc(cr, offset + 470, 250, 21, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  Skyline(cr, kWidth, {11, 400, 40, 120, 20, 44, 0x3a2c56, 0x4a3058, 0.18, 0.35}, true);
  for (double offset : {-kWidth, 0.0, kWidth}) MaintermTower(cr, offset + 250, 440, 330, 1.0);
  Skyline(cr, kWidth, {12, 440, 50, 160, 24, 56, 0x1a1a34, 0x100f22, 0.30, 0.6}, true);
  // A glow of city light rising behind the near towers.
  CairoPattern glow = LinearPattern(0, 330, 0, 440);
  cairo_pattern_add_color_stop_rgba(glow.get(), 0, 1, 0.5, 0.3, 0);
  cairo_pattern_add_color_stop_rgba(glow.get(), 1, 1, 0.5, 0.3, 0.18);
  cairo_set_source(cr, glow.get());
  cairo_rectangle(cr, 0, 330, kWidth, 110);
  cairo_fill(cr);
  Skyline(cr, kWidth, {13, 466, 20, 70, 30, 70, 0x0a0a16, 0x06060c, 0.35, 0.8}, true);
  LightTrails(cr, 462);
  // The wet ground below the highway mirrors the lights in streaks.
  FillVerticalGradient(cr, 0, 472, kWidth, 8, 0x141628, 0x05050a);
  AddGrain(canvas, 0.06, 5);
  SaveFrontPicture(context, ".\\stn001\\titlebg1.stg", canvas, false);
  FreeCanvas(canvas);
}

void DrawLogoAndPrompt(const AssetContext& context) {
  Canvas canvas = NewCanvas(550, 250);
  cairo_t* cr = canvas.cr.get();
  // The logo, (0, 0)-(550, 150).
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, 550, 150);
  cairo_clip(cr);
  Lettering logo;
  logo.face = "DejaVu Serif";
  logo.size = 100;
  logo.spacing = 4;
  logo.chrome = true;
  logo.fillTop = 0x9fb8e0;
  logo.fillBottom = 0x6fd0ff;
  logo.outline = 0x050814;
  logo.outlineWidth = 3;
  logo.glow = 0x3aa8ff;
  logo.glowRadius = 9;
  logo.glowAlpha = 0.55;
  while (LetteringWidth(cr, "TARVOLA", logo) > 510) logo.size -= 2;
  Letter(cr, "TARVOLA", 275, 104, Align::Centre, logo);
  // The rule under the name and the part number at its right end.
  CairoPattern rule = LinearPattern(30, 0, 400, 0);
  cairo_pattern_add_color_stop_rgba(rule.get(), 0, 0.3, 0.85, 1, 0);
  cairo_pattern_add_color_stop_rgba(rule.get(), 1, 0.3, 0.85, 1, 1);
  cairo_set_source(cr, rule.get());
  cairo_rectangle(cr, 30, 125, 370, 2);
  cairo_fill(cr);
  Lettering part;
  part.face = "DejaVu Serif";
  part.size = 26;
  part.spacing = 3;
  part.fillTop = 0xfff0b0;
  part.fillBottom = kAmber;
  part.outline = 0x140800;
  part.outlineWidth = 2;
  part.glow = 0xff8a20;
  part.glowRadius = 5;
  part.glowAlpha = 0.5;
  Letter(cr, "PART I", 520, 138, Align::Right, part);
  cairo_restore(cr);
  // The prompt, (0, 160)-(500, 250).
  cairo_save(cr);
  cairo_rectangle(cr, 0, 160, 500, 90);
  cairo_clip(cr);
  Lettering prompt;
  prompt.size = 32;
  prompt.spacing = 3;
  prompt.fillTop = 0xffffff;
  prompt.fillBottom = 0xa8e8ff;
  prompt.outline = 0x03101c;
  prompt.outlineWidth = 2.5;
  prompt.glow = kCyan;
  prompt.glowRadius = 8;
  prompt.glowAlpha = 0.45;
  Letter(cr, "PRESS SPACE KEY", 250, 218, Align::Centre, prompt);
  cairo_restore(cr);
  SaveFrontPicture(context, ".\\stn001\\title.stg", canvas, true);
  FreeCanvas(canvas);
}

}  // namespace

void DrawTitlePictures(const AssetContext& context) {
  DrawBand(context);
  DrawLogoAndPrompt(context);
}

}  // namespace assets::frontend
