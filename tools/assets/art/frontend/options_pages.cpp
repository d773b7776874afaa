// The options pages (one per lit item, with its caption), the joystick
// switch in its two states and the slider knob. The knobs run along the
// tracks from x 304 to 570 (left edge) at y 140 and 205; the switch is
// drawn at (300, 267).
#include <cmath>
#include <string>

#include "tools/assets/art/frontend/frontend_art.h"
#include "tools/assets/art/frontend/frontend_paint.h"
#include "tools/assets/art/frontend/menu_parts.h"
#include "tools/assets/cairo_owned.h"

namespace assets::frontend {
namespace {

constexpr int kKnobSize = 50;
constexpr int kTrackLeft = 304, kTrackRight = 570;  // the knob's left edge
constexpr int kSwitchX = 300, kSwitchY = 267;

struct OptionRow {
  const char* caption;
  int top, height;
  const char* note;  // shown at the right for the two plain items
};

constexpr OptionRow kRows[5] = {
    {"EFFECTS VOLUME", 140, 50, ""},
    {"GAME SPEED", 205, 50, ""},
    {"JOYSTICK", 267, 50, ""},
    {"BACK TO MENU", 330, 44, "return to the top menu"},
    {"EXIT GAME", 388, 44, "leave Tarvola"},
};

// A slider track: the groove the knob's centre runs along, its ticks and
// the end labels under it.
void Track(cairo_t* cr, int knobTop, const char* low, const char* high) {
  const double cy = knobTop + kKnobSize / 2.0;
  const double x0 = kTrackLeft + kKnobSize / 2.0 - 8, x1 = kTrackRight + kKnobSize / 2.0 + 8;
  RoundedRect(cr, x0, cy - 5, x1 - x0, 10, 5);
  CairoPattern p = LinearPattern(0, cy - 5, 0, cy + 5);
  cairo_pattern_add_color_stop_rgb(p.get(), 0, 0.0, 0.01, 0.03);
  cairo_pattern_add_color_stop_rgb(p.get(), 1, 0.10, 0.16, 0.26);
  cairo_set_source(cr, p.get());
  cairo_fill_preserve(cr);
  SetRgb(cr, 0x5a6e90, 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // A thin lit core along the groove.
  SetRgb(cr, kCyanDeep, 0.9);
  cairo_rectangle(cr, x0 + 6, cy - 0.5, x1 - x0 - 12, 1.5);
  cairo_fill(cr);
  for (int i = 0; i <= 10; ++i) {
    const double tx = kTrackLeft + kKnobSize / 2.0 + (kTrackRight - kTrackLeft) * i / 10.0;
    const double len = i % 5 == 0 ? 9 : 5;
    SetRgb(cr, 0x8fb4d8, i % 5 == 0 ? 0.9 : 0.55);
    cairo_rectangle(cr, std::floor(tx), cy - 7 - len, 1, len);
    cairo_rectangle(cr, std::floor(tx), cy + 7, 1, len);
    cairo_fill(cr);
  }
  Lettering label = NoteStyle(0x8fb4d8, 9);
  Letter(cr, low, x0, knobTop + kKnobSize + 11, Align::Left, label);
  Letter(cr, high, x1, knobTop + kKnobSize + 11, Align::Right, label);
}

void DrawPage(const AssetContext& context, int lit) {
  Canvas canvas = NewCanvas(640, 480);
  cairo_t* cr = canvas.cr.get();
  MenuBackdrop(canvas, 500);
  Lettering title = CaptionStyle(true, 38);
  title.face = "DejaVu Serif";
  title.chrome = true;
  title.fillTop = 0x9fb8e0;
  title.fillBottom = 0x6fd0ff;
  title.outlineWidth = 2.5;
  title.glowRadius = 8;
  title.spacing = 6;
  Letter(cr, "OPTIONS", 320, 82, Align::Centre, title);
  GlassPanel(cr, 16, 118, 608, 326);
  for (int i = 0; i < 5; ++i) {
    const OptionRow& row = kRows[i];
    const bool on = i == lit;
    if (on) {
      // The lit row: a band of cyan light across the panel.
      CairoPattern band = LinearPattern(20, 0, 620, 0);
      cairo_pattern_add_color_stop_rgba(band.get(), 0, 0.32, 0.88, 1, 0.38);
      cairo_pattern_add_color_stop_rgba(band.get(), 0.45, 0.32, 0.88, 1, 0.16);
      cairo_pattern_add_color_stop_rgba(band.get(), 1, 0.32, 0.88, 1, 0.04);
      cairo_set_source(cr, band.get());
      cairo_rectangle(cr, 22, row.top - 2, 596, row.height + 4);
      cairo_fill(cr);
      SetRgb(cr, kCyan, 0.9);
      cairo_rectangle(cr, 22, row.top - 2, 3, row.height + 4);
      cairo_fill(cr);
    }
    const double baseline = row.top + row.height / 2.0 + 7;
    if (i >= 3) {
      ItemPlate(cr, 44, row.top + 4, 230, row.height - 8, on);
      Letter(cr, row.caption, 159, baseline, Align::Centre, CaptionStyle(on, 18));
      Lettering note = NoteStyle(on ? 0xc8f0ff : 0x7a8aa4, 12);
      note.bold = false;
      Letter(cr, row.note, 300, baseline - 1, Align::Left, note);
    } else {
      Letter(cr, row.caption, 48, baseline, Align::Left, CaptionStyle(on, 19));
    }
    if (on) {
      cairo_move_to(cr, 39, baseline - 7);
      cairo_line_to(cr, 31, baseline - 12);
      cairo_line_to(cr, 31, baseline - 2);
      cairo_close_path(cr);
      SetRgb(cr, kCyan);
      if (i < 3) cairo_fill(cr);
      cairo_new_path(cr);
    }
  }
  Track(cr, kRows[0].top, "QUIET", "LOUD");
  Track(cr, kRows[1].top, "SLOW", "FAST");
  // The recess the switch sits in.
  RoundedRect(cr, kSwitchX - 3, kSwitchY - 2, 306, 54, 9);
  SetRgb(cr, 0x000000, 0.6);
  cairo_fill(cr);
  KeyHints(cr, "\u2191\u2193 CHOOSE     \u2190\u2192 CHANGE     CTRL TEST SOUND     ENTER SELECT",
           466);
  AddGrain(canvas, 0.04, 501);
  SaveFrontPicture(context, std::string(".\\stn001\\submenu") + char('1' + lit) + ".stg", canvas,
                   false);
  FreeCanvas(canvas);
}

// One state of the switch in a 300 x 50 strip whose top is at y: the lit
// half says what the setting is (left arrow = on, right arrow = off).
void SwitchState(cairo_t* cr, double y, bool on) {
  MetalPanel(cr, 2, y + 2, 296, 45, 9, 0x3a4660, 0x1a2132, 0x06080e);
  for (int half = 0; half < 2; ++half) {
    const bool lit = (half == 0) == on;
    const double x = half == 0 ? 8 : 152;
    RoundedRect(cr, x, y + 7, 140, 35, 6);
    CairoPattern p = LinearPattern(0, y + 7, 0, y + 42);
    if (lit && on) {
      cairo_pattern_add_color_stop_rgb(p.get(), 0, 0.45, 1.0, 0.8);
      cairo_pattern_add_color_stop_rgb(p.get(), 1, 0.05, 0.45, 0.35);
    } else if (lit) {
      cairo_pattern_add_color_stop_rgb(p.get(), 0, 1.0, 0.62, 0.30);
      cairo_pattern_add_color_stop_rgb(p.get(), 1, 0.50, 0.16, 0.05);
    } else {
      cairo_pattern_add_color_stop_rgb(p.get(), 0, 0.04, 0.05, 0.08);
      cairo_pattern_add_color_stop_rgb(p.get(), 1, 0.10, 0.12, 0.17);
    }
    cairo_set_source(cr, p.get());
    cairo_fill_preserve(cr);
    SetRgb(cr, lit ? 0xffffff : 0x000000, lit ? 0.5 : 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The lamp in the corner of each half.
    cairo_arc(cr, x + 16, y + 24.5, 4, 0, 2 * M_PI);
    SetRgb(cr, lit ? 0xffffff : 0x202838);
    cairo_fill(cr);
    Lettering text = CaptionStyle(lit, 17);
    if (lit) {
      text.fillBottom = 0xffffff;
      text.outline = on ? 0x002418 : 0x2a0c00;
      text.glowRadius = 0;
    }
    Letter(cr, half == 0 ? "ON" : "OFF", x + 78, y + 31, Align::Centre, text);
  }
}

void DrawSwitch(const AssetContext& context) {
  Canvas canvas = NewCanvas(300, 150);
  SwitchState(canvas.cr.get(), 0, false);  // rows 0..48: off
  SwitchState(canvas.cr.get(), 49, true);  // rows 49..148: on, drawn in its top 50 rows
  AddGrain(canvas, 0.04, 601);
  SaveFrontPicture(context, ".\\stn001\\submenu6.stg", canvas, true);
  FreeCanvas(canvas);
}

void DrawKnob(const AssetContext& context) {
  Canvas canvas = NewCanvas(kKnobSize, kKnobSize);
  cairo_t* cr = canvas.cr.get();
  const double c = kKnobSize / 2.0;
  // Outer glow ring, the metal body, a turned face and the cyan index.
  cairo_arc(cr, c, c, 23, 0, 2 * M_PI);
  SetRgb(cr, kCyan, 0.85);
  cairo_fill(cr);
  cairo_arc(cr, c, c, 21, 0, 2 * M_PI);
  CairoPattern body = LinearPattern(0, 4, 0, 46);
  cairo_pattern_add_color_stop_rgb(body.get(), 0, 0.92, 0.95, 1.0);
  cairo_pattern_add_color_stop_rgb(body.get(), 0.5, 0.45, 0.52, 0.64);
  cairo_pattern_add_color_stop_rgb(body.get(), 1, 0.12, 0.15, 0.22);
  cairo_set_source(cr, body.get());
  cairo_fill(cr);
  cairo_arc(cr, c, c, 14, 0, 2 * M_PI);
  CairoPattern face = RadialPattern(c - 4, c - 5, 1, c, c, 15);
  cairo_pattern_add_color_stop_rgb(face.get(), 0, 0.85, 0.9, 0.98);
  cairo_pattern_add_color_stop_rgb(face.get(), 1, 0.25, 0.3, 0.4);
  cairo_set_source(cr, face.get());
  cairo_fill(cr);
  for (int ring = 4; ring < 14; ring += 3) {
    cairo_arc(cr, c, c, ring, 0, 2 * M_PI);
    SetRgb(cr, 0xffffff, 0.12);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
  SetRgb(cr, 0x0a2a40);
  cairo_rectangle(cr, c - 2, c - 13, 4, 26);
  cairo_fill(cr);
  SetRgb(cr, kCyan);
  cairo_rectangle(cr, c - 1, c - 12, 2, 24);
  cairo_fill(cr);
  SaveFrontPicture(context, ".\\stn001\\submenu7.stg", canvas, true);
  FreeCanvas(canvas);
}

}  // namespace

void DrawOptionsPages(const AssetContext& context) {
  for (int lit = 0; lit < 5; ++lit) DrawPage(context, lit);
  DrawSwitch(context);
  DrawKnob(context);
}

}  // namespace assets::frontend
