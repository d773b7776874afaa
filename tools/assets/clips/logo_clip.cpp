// The makers' logo: a ring of light draws itself into a "Q", the name
// QUORATH rises letter by letter under it, a gleam passes over it, and all
// fades to black. A low swell, a rising arpeggio and a bell go with it.
#include <cairo.h>

#include <cmath>
#include <string>
#include <string_view>

#include "game/content/company_name.h"
#include "tools/assets/art/canvas.h"
#include "tools/assets/cairo_owned.h"
#include "tools/assets/clips/clip_frames.h"
#include "tools/assets/clips/clip_sound.h"

namespace assets {

namespace {

constexpr int kWidth = 640, kHeight = 480, kFps = 15;
constexpr double kSeconds = 12.0;
constexpr double kPi = 3.141592653589793;
constexpr double kCx = 320, kCy = 190, kRadius = 74;

void Background(cairo_t* cr, double t) {
  SetRgb(cr, 0x000000);
  cairo_paint(cr);
  const double glow = Smooth(0.3, 3.0, t);
  CairoPattern p = RadialPattern(kCx, kCy + 40, 10, kCx, kCy + 40, 420);
  cairo_pattern_add_color_stop_rgba(p.get(), 0, 0.05, 0.10, 0.22, glow);
  cairo_pattern_add_color_stop_rgba(p.get(), 0.6, 0.02, 0.03, 0.08, glow);
  cairo_pattern_add_color_stop_rgba(p.get(), 1, 0, 0, 0, 1);
  cairo_set_source(cr, p.get());
  cairo_paint(cr);
}

// The ring: drawn clockwise from the top over 1.2 .. 3.6 s, leaving a gap at
// the lower right where the tail of the Q cuts through.
void Ring(cairo_t* cr, double t) {
  const double drawn = Smooth(1.2, 3.6, t);
  if (drawn <= 0) return;
  const double start = -kPi / 2, gap = 0.55;
  const double end = start + (2 * kPi - gap) * drawn;
  for (int pass = 0; pass < 4; ++pass) {  // glow: wide and faint to thin and bright
    const double width = 26 - pass * 7.5;
    const double alpha = pass == 3 ? 1.0 : 0.08 + pass * 0.07;
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgba(cr, 0.45 + pass * 0.15, 0.80 + pass * 0.05, 1.0, alpha);
    cairo_new_path(cr);
    cairo_arc(cr, kCx, kCy, kRadius, start, end);
    cairo_stroke(cr);
  }
  // The moving head of the stroke is a bright spark.
  if (drawn < 1) {
    const double hx = kCx + kRadius * std::cos(end), hy = kCy + kRadius * std::sin(end);
    CairoPattern spark = RadialPattern(hx, hy, 0, hx, hy, 26);
    cairo_pattern_add_color_stop_rgba(spark.get(), 0, 1, 1, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(spark.get(), 1, 0.5, 0.8, 1, 0);
    cairo_set_source(cr, spark.get());
    cairo_arc(cr, hx, hy, 26, 0, 2 * kPi);
    cairo_fill(cr);
  }
  // The tail of the Q slides in after the ring closes.
  const double tail = Smooth(3.4, 4.2, t);
  if (tail > 0) {
    const double a = kPi / 4;
    const double x0 = kCx + (kRadius - 30) * std::cos(a), y0 = kCy + (kRadius - 30) * std::sin(a);
    const double x1 = kCx + (kRadius + 34) * std::cos(a), y1 = kCy + (kRadius + 34) * std::sin(a);
    for (int pass = 0; pass < 3; ++pass) {
      cairo_set_line_width(cr, 22 - pass * 8);
      cairo_set_source_rgba(cr, 0.6 + pass * 0.2, 0.85 + pass * 0.07, 1.0,
                            (pass == 2 ? 1.0 : 0.15) * tail);
      cairo_move_to(cr, x0, y0);
      cairo_line_to(cr, x0 + (x1 - x0) * tail, y0 + (y1 - y0) * tail);
      cairo_stroke(cr);
    }
  }
  // Inside the ring, a slowly turning disc of fine light lines.
  const double inner = Smooth(2.0, 4.5, t);
  if (inner > 0) {
    cairo_save(cr);
    cairo_translate(cr, kCx, kCy);
    cairo_rotate(cr, t * 0.25);
    cairo_set_line_width(cr, 1.2);
    for (int i = 0; i < 24; ++i) {
      const double a = i * kPi / 12;
      cairo_set_source_rgba(cr, 0.4, 0.7, 1.0, 0.18 * inner);
      cairo_move_to(cr, 18 * std::cos(a), 18 * std::sin(a));
      cairo_line_to(cr, 52 * std::cos(a + 0.3), 52 * std::sin(a + 0.3));
      cairo_stroke(cr);
    }
    cairo_restore(cr);
  }
}

// "WORKS" as "W O R K S": one space between letters, three between words.
std::string LetterSpaced(std::string_view words) {
  std::string spaced;
  for (char c : words) {
    if (!spaced.empty()) spaced += ' ';
    spaced += c == ' ' ? std::string(" ") : std::string(1, c);
  }
  return spaced;
}

void Wordmark(cairo_t* cr, double t) {
  static const std::string kName(kCompanyMark);
  SelectFont(cr, "DejaVu Sans", 52, true);
  const double spacing = 14;
  double total = 0;
  for (char c : kName) total += TextWidth(cr, std::string(1, c)) + spacing;
  total -= spacing;
  double x = kCx - total / 2;
  const double baseline = 352;
  for (size_t i = 0; i < kName.size(); ++i) {
    const std::string letter(1, kName[i]);
    const double w = TextWidth(cr, letter);
    const double appear = Smooth(3.8 + i * 0.22, 4.5 + i * 0.22, t);
    if (appear > 0) {
      const double rise = (1 - appear) * 18;
      // A soft glow under each letter, then the letter in cool white.
      cairo_set_source_rgba(cr, 0.3, 0.6, 1.0, 0.25 * appear);
      for (int dx = -2; dx <= 2; dx += 2)
        for (int dy = -2; dy <= 2; dy += 2) DrawText(cr, letter, x + dx, baseline + rise + dy);
      CairoPattern fill = LinearPattern(0, baseline - 40, 0, baseline);
      cairo_pattern_add_color_stop_rgba(fill.get(), 0, 1, 1, 1, appear);
      cairo_pattern_add_color_stop_rgba(fill.get(), 1, 0.62, 0.75, 0.92, appear);
      cairo_set_source(cr, fill.get());
      DrawText(cr, letter, x, baseline + rise);
    }
    x += w + spacing;
  }
  // The gleam: a slanted band of light crossing the name from 6.0 to 7.4 s.
  const double sweep = Smooth(6.0, 7.4, t);
  if (sweep > 0 && sweep < 1) {
    const double gx = kCx - total / 2 - 80 + (total + 160) * sweep;
    cairo_save(cr);
    cairo_rectangle(cr, kCx - total / 2 - 10, baseline - 50, total + 20, 64);
    cairo_clip(cr);
    CairoPattern band = LinearPattern(gx - 40, 0, gx + 40, 0);
    cairo_pattern_add_color_stop_rgba(band.get(), 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(band.get(), 0.5, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(band.get(), 1, 1, 1, 1, 0);
    cairo_set_source(cr, band.get());
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    SelectFont(cr, "DejaVu Sans", 52, true);
    double lx = kCx - total / 2;
    for (char c : kName) {
      DrawText(cr, std::string(1, c), lx, baseline);
      lx += TextWidth(cr, std::string(1, c)) + spacing;
    }
    cairo_restore(cr);
  }
  // A thin rule and the small line under it.
  const double rule = Smooth(5.6, 6.6, t);
  if (rule > 0) {
    CairoPattern line = LinearPattern(kCx - 170, 0, kCx + 170, 0);
    cairo_pattern_add_color_stop_rgba(line.get(), 0, 0.4, 0.7, 1, 0);
    cairo_pattern_add_color_stop_rgba(line.get(), 0.5, 0.6, 0.85, 1, 0.9 * rule);
    cairo_pattern_add_color_stop_rgba(line.get(), 1, 0.4, 0.7, 1, 0);
    cairo_set_source(cr, line.get());
    cairo_rectangle(cr, kCx - 170 * rule, 374, 340 * rule, 2);
    cairo_fill(cr);
  }
  const double tag = Smooth(7.4, 8.4, t);
  if (tag > 0) {
    SelectFont(cr, "DejaVu Sans", 15, false);
    const std::string text = LetterSpaced(kCompanyWorks);
    cairo_set_source_rgba(cr, 0.62, 0.74, 0.9, tag);
    DrawText(cr, text, kCx - TextWidth(cr, text) / 2, 404);
  }
}

}  // namespace

ClipSpec LogoClipSpec() { return MakeClipSpec(kWidth, kHeight, kFps, kSeconds, 4); }

void DrawLogoFrame(int frameIndex, uint32_t* pixels) {
  const double t = static_cast<double>(frameIndex) / kFps;
  DrawCairoFrame(pixels, kWidth, kHeight, [t](cairo_t* cr) {
    Background(cr, t);
    Ring(cr, t);
    Wordmark(cr, t);
    // Fade out over the last second and a half.
    const double dark = Smooth(10.3, 11.7, t);
    if (dark > 0) {
      cairo_set_source_rgba(cr, 0, 0, 0, dark);
      cairo_paint(cr);
    }
  });
}

std::vector<int16_t> LogoClipSound(int rate) {
  SoundTrack track = NewSoundTrack(rate, kSeconds);
  // A low swell under everything.
  AddTone(track, 0.4, 11.0, 55.0, 0.30, 3.0, 2.5, 0.45);
  AddTone(track, 0.8, 10.5, 82.41, 0.18, 3.0, 2.5, 0.35);
  AddNoise(track, 0.2, 11.2, 0.05, 0.985, 2.5, 3.0, 0x51u);
  // The ring draws itself: a rising arpeggio, A major pentatonic.
  static constexpr double kNotes[] = {440.0,  493.88, 554.37, 659.25,
                                      739.99, 880.0,  987.77, 1108.73};
  for (int i = 0; i < 8; ++i) AddBell(track, 1.2 + i * 0.3, kNotes[i], 0.10, 0.35);
  // The name arrives: a warm chord.
  for (double f : {220.0, 277.18, 329.63, 440.0}) AddTone(track, 3.9, 7.0, f, 0.07, 1.2, 3.0, 0.25);
  // The gleam: a clear bell.
  AddBell(track, 6.05, 1318.5, 0.22, 0.9);
  AddBell(track, 6.07, 1760.0, 0.10, 0.7);
  AddEcho(track, 0.23, 0.35);
  return ToPcm16(track);
}

}  // namespace assets
