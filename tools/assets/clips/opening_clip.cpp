// The opening: the megacity Tarvola at night seen across its skyline, the
// Mainterm Center tower rising over it with its beacon and searchlights,
// then the hall beneath it where Macroframe I wakes, its red core kindling.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/assets/art/canvas.h"
#include "tools/assets/cairo_owned.h"
#include "tools/assets/clips/clip_frames.h"
#include "tools/assets/clips/clip_sound.h"

namespace assets {

namespace {

constexpr int kWidth = 640, kHeight = 360, kFps = 15;
// The scene table, the closing fade and the sound cues are fixed times within these 30 seconds, so
// a new length means moving them as well.
constexpr double kSeconds = 30.0;
constexpr double kPi = 3.141592653589793;

// The first argument tells what the value belongs to, such as a star or a tower. The second picks
// the property, so that a tower's width (11) and height (12) are drawn separately.
double Rand(uint32_t a, uint32_t b) {
  return Noise01(static_cast<int>(a), static_cast<int>(b), 0x7A41u);
}

void NightSky(cairo_t* cr, double t, double horizonGlow) {
  CairoPattern sky = LinearPattern(0, 0, 0, kHeight);
  cairo_pattern_add_color_stop_rgb(sky.get(), 0, 0.02, 0.02, 0.07);
  cairo_pattern_add_color_stop_rgb(sky.get(), 0.55, 0.07, 0.05, 0.18);
  cairo_pattern_add_color_stop_rgb(sky.get(), 0.85, 0.30 * horizonGlow, 0.10 * horizonGlow,
                                   0.30 * horizonGlow);
  cairo_pattern_add_color_stop_rgb(sky.get(), 1, 0.45 * horizonGlow, 0.16 * horizonGlow,
                                   0.32 * horizonGlow);
  cairo_set_source(cr, sky.get());
  cairo_paint(cr);
  for (uint32_t i = 0; i < 140; ++i) {
    const double x = Rand(i, 1) * kWidth, y = Rand(i, 2) * kHeight * 0.55;
    const double twinkle = 0.5 + 0.5 * std::sin(t * (1.5 + Rand(i, 3) * 3) + i);
    cairo_set_source_rgba(cr, 0.85, 0.88, 1.0, (0.25 + 0.5 * Rand(i, 4)) * twinkle);
    cairo_rectangle(cr, x, y, 1.2, 1.2);
    cairo_fill(cr);
  }
}

// One row of towers across the screen: `layer` 0 is far and dim, 2 near.
void Skyline(cairo_t* cr, double scroll, int layer, double t) {
  const double base = kHeight;
  const double scale = 0.6 + layer * 0.3;
  const double shade = 0.09 - layer * 0.025;
  // Far towers stand tallest behind; the near row is low and dark.
  static constexpr double kLowest[] = {110, 70, 36};
  static constexpr double kRange[] = {150, 120, 90};
  // The row is laid out from its first tower in every frame and shifted left by the scroll, so
  // each tower keeps its look as it moves. The scroll must not be negative, or the row would start
  // inside the screen. At 4000 it would jump back to its start, but the largest scroll used stays
  // below 1700 + 10.5 * 18 = 1889.
  double x = -std::fmod(scroll, 4000.0);
  uint32_t id = static_cast<uint32_t>(layer * 1000);
  // Whole buildings to the left of the screen are skipped by their index.
  for (int i = 0; x < kWidth + 10; ++i, ++id) {
    const double w = (34 + Rand(id, 11) * 46) * scale;
    const double h = kLowest[layer] + Rand(id, 12) * kRange[layer];
    // A tower off the left edge is not drawn, but its width must still be worked out and added to
    // x, since the next tower's place depends on it.
    if (x + w > -10) {
      const double top = base - h;
      cairo_set_source_rgb(cr, shade, shade * 0.9, shade * 1.6);
      cairo_rectangle(cr, x, top, w - 3 * scale, h);
      cairo_fill(cr);
      // A lit edge on the side that faces the city's glow.
      cairo_set_source_rgba(cr, 0.5, 0.3, 0.7, 0.10 + layer * 0.05);
      cairo_rectangle(cr, x, top, 1.5, h);
      cairo_fill(cr);
      // Windows: a grid, some lit warm, some cold, a few flickering.
      const double cell = 6 * scale;
      for (double wy = top + cell; wy < base - cell; wy += cell * 1.6) {
        for (double wx = x + cell * 0.6; wx < x + w - cell * 1.4; wx += cell * 1.3) {
          // The key uses the window's offset inside its tower, not its place on the screen, so
          // that the window keeps its colour while the row scrolls.
          const uint32_t key =
              id * 977u + static_cast<uint32_t>(wx - x) * 31u + static_cast<uint32_t>(wy - top);
          const double r = Rand(key, 13);
          if (r > 0.34) continue;
          const bool flicker = Rand(key, 14) < 0.05 && std::sin(t * 9 + key) > 0.3;
          if (flicker) continue;
          if (r < 0.22) {
            cairo_set_source_rgba(cr, 1.0, 0.80, 0.45, 0.45 + layer * 0.2);
          } else {
            cairo_set_source_rgba(cr, 0.45, 0.85, 1.0, 0.40 + layer * 0.2);
          }
          cairo_rectangle(cr, wx, wy, cell * 0.6, cell * 0.7);
          cairo_fill(cr);
        }
      }
      // Neon on some near buildings: pink or cyan, breathing.
      if (layer == 2 && Rand(id, 15) < 0.45) {
        const bool pink = Rand(id, 16) < 0.5;
        const double glow = 0.6 + 0.4 * std::sin(t * 2.3 + i);
        const double ny = top + 20 + Rand(id, 17) * (h * 0.4);
        cairo_set_source_rgba(cr, pink ? 1.0 : 0.2, pink ? 0.25 : 0.95, pink ? 0.7 : 1.0,
                              0.25 * glow);
        cairo_rectangle(cr, x + 3, ny - 4, w * 0.6 + 8, 16);
        cairo_fill(cr);
        cairo_set_source_rgba(cr, pink ? 1.0 : 0.5, pink ? 0.5 : 1.0, pink ? 0.85 : 1.0,
                              0.9 * glow);
        cairo_rectangle(cr, x + 7, ny, w * 0.6, 7);
        cairo_fill(cr);
      }
    }
    x += w;
  }
}

// Nothing changes above `from`; below it the haze thickens to `alpha` at the bottom edge.
// CityScene calls this between rows, so it veils the towers already painted and leaves the nearer
// ones clear.
void Fog(cairo_t* cr, double from, double alpha) {
  CairoPattern fog = LinearPattern(0, from, 0, kHeight);
  cairo_pattern_add_color_stop_rgba(fog.get(), 0, 0.35, 0.2, 0.45, 0);
  cairo_pattern_add_color_stop_rgba(fog.get(), 1, 0.35, 0.2, 0.45, alpha);
  cairo_set_source(cr, fog.get());
  cairo_paint(cr);
}

void Caption(cairo_t* cr, const std::string& text, double size, double y, double alpha,
             uint32_t glow) {
  if (alpha <= 0) return;
  SelectFont(cr, "DejaVu Sans", size, true);
  const double x = (kWidth - TextWidth(cr, text)) / 2;
  SetRgb(cr, glow, 0.18 * alpha);
  for (int d = -3; d <= 3; d += 2) {
    DrawText(cr, text, x + d, y);
    DrawText(cr, text, x, y + d);
  }
  cairo_set_source_rgba(cr, 0.95, 0.96, 1.0, alpha);
  DrawText(cr, text, x, y);
}

// A rise multiplied by a fall: with 2.0, 9.0 and 1.2 it climbs from 2.0 to 3.2 s, holds 1 until
// 7.8 s and is back at 0 at 9.0 s. The span must be at least twice the fade, or the value never
// reaches 1.
double Window(double t, double in, double out, double fade) {
  return Smooth(in, in + fade, t) * (1 - Smooth(out - fade, out, t));
}

// 0 .. 10 s: the city, panning right, small lights crossing the sky.
void CityScene(cairo_t* cr, double t) {
  NightSky(cr, t, 1.0);
  Skyline(cr, t * 6, 0, t);
  Fog(cr, 180, 0.35);
  Skyline(cr, 200 + t * 14, 1, t);
  Fog(cr, 240, 0.3);
  for (int i = 0; i < 5; ++i) {  // air traffic
    const double speed = 30 + i * 11;
    // The path is 80 pixels longer than the screen is wide and starts 40 pixels to its left, so a
    // light wraps from x = 680 to -40 out of sight.
    const double x = std::fmod(i * 170 + t * speed, kWidth + 80) - 40;
    const double y = 70 + i * 23 + 6 * std::sin(t + i);
    cairo_set_source_rgba(cr, 1.0, 0.9, 0.7, 0.9);
    cairo_arc(cr, x, y, 1.6, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 1.0, 0.2, 0.2, std::sin(t * 6 + i) > 0 ? 0.9 : 0.2);
    cairo_arc(cr, x - 5, y, 1.1, 0, 2 * kPi);
    cairo_fill(cr);
  }
  Skyline(cr, 600 + t * 30, 2, t);
  Caption(cr, "T A R V O L A", 40, 150, Window(t, 2.0, 9.0, 1.2), 0x9060FF);
  SelectFont(cr, "DejaVu Sans", 13, false);
  const std::string line = "A CITY THAT RUNS ON ONE MACHINE";
  cairo_set_source_rgba(cr, 0.8, 0.75, 0.95, Window(t, 3.5, 9.0, 1.0));
  DrawText(cr, line, (kWidth - TextWidth(cr, line)) / 2, 180);
}

// 10 .. 20 s: the tower, seen rising as the view tilts up its height.
void TowerScene(cairo_t* cr, double t) {
  // This scene is first drawn at t = 9.5, so s starts at -0.5. The eased values are still 0 then,
  // and the offsets of 900 and 1700 keep the scroll of both rows positive.
  const double s = t - 10;
  NightSky(cr, t, 0.8);
  Skyline(cr, 900 + s * 4, 0, t);
  Fog(cr, 200, 0.4);
  const double lift = Smooth(0, 10, s) * 120;  // the view tilts up
  // Top and base move together, from 160 to 40 and from 500 to 380, so the tower keeps its height
  // of 340 and its foot stays below the 360-pixel frame.
  const double cx = 320, top = 40 + 120 - lift, base = kHeight + 140 - lift;
  // Searchlights from its foot, sweeping.
  for (int i = 0; i < 3; ++i) {
    const double a = -kPi / 2 + 0.5 * std::sin(s * 0.7 + i * 2.1);
    const double bx = cx - 60 + i * 60, by = base - 20;
    // The light fades to nothing at 500 pixels while the wedge below runs on to 520, so its far
    // end shows no edge.
    CairoPattern beam = LinearPattern(bx, by, bx + 500 * std::cos(a), by + 500 * std::sin(a));
    cairo_pattern_add_color_stop_rgba(beam.get(), 0, 0.8, 0.85, 1.0, 0.20);
    cairo_pattern_add_color_stop_rgba(beam.get(), 1, 0.8, 0.85, 1.0, 0);
    cairo_set_source(cr, beam.get());
    cairo_move_to(cr, bx, by);
    cairo_line_to(cr, bx + 520 * std::cos(a - 0.05), by + 520 * std::sin(a - 0.05));
    cairo_line_to(cr, bx + 520 * std::cos(a + 0.05), by + 520 * std::sin(a + 0.05));
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  // The tower: a tapering shaft, lit on its left, with a spire.
  CairoPattern body = LinearPattern(cx - 70, 0, cx + 70, 0);
  cairo_pattern_add_color_stop_rgb(body.get(), 0, 0.20, 0.22, 0.36);
  cairo_pattern_add_color_stop_rgb(body.get(), 0.45, 0.09, 0.10, 0.20);
  cairo_pattern_add_color_stop_rgb(body.get(), 1, 0.03, 0.03, 0.08);
  cairo_set_source(cr, body.get());
  cairo_move_to(cr, cx - 38, top);
  cairo_line_to(cr, cx + 38, top);
  cairo_line_to(cr, cx + 72, base);
  cairo_line_to(cr, cx - 72, base);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.12, 0.13, 0.24);
  cairo_move_to(cr, cx - 6, top);
  cairo_line_to(cr, cx, top - 46);
  cairo_line_to(cr, cx + 6, top);
  cairo_close_path(cr);
  cairo_fill(cr);
  // Floors: bands of windows, lit upward floor by floor.
  const double litTo = base - Smooth(0.5, 7, s) * (base - top);
  // Floors run from the bottom up, 332 / 152 = 2.2 pixels apart, so the first one above the lit
  // height can end the loop. While s is 0.5 or less, litTo equals base and no floor is lit.
  for (int floor = 0; floor < 152; ++floor) {
    const double y = base - 6 - floor * ((base - top - 8) / 152.0);
    if (y < litTo) break;
    const double k = (y - top) / (base - top);
    const double half = 36 + 34 * k;
    const double warm = Rand(static_cast<uint32_t>(floor), 21);
    cairo_set_source_rgba(cr, 0.55 + 0.4 * warm, 0.75, 1.0 - 0.4 * warm,
                          0.28 + 0.2 * Rand(floor, 22));
    cairo_rectangle(cr, cx - half + 5, y, 2 * half - 10, 1.3);
    cairo_fill(cr);
  }
  // The beacon on its spire.
  const double blink = std::fmod(s, 1.2) < 0.25 ? 1.0 : 0.15;
  // The 1.2 s blink is matched by the pings in OpeningClipSound, which start at 10.0 s and step by
  // 1.2, so the two must change together.
  CairoPattern beacon = RadialPattern(cx, top - 46, 0, cx, top - 46, 22);
  cairo_pattern_add_color_stop_rgba(beacon.get(), 0, 1, 0.2, 0.15, blink);
  cairo_pattern_add_color_stop_rgba(beacon.get(), 1, 1, 0.1, 0.1, 0);
  cairo_set_source(cr, beacon.get());
  cairo_arc(cr, cx, top - 46, 22, 0, 2 * kPi);
  cairo_fill(cr);
  Skyline(cr, 1700 + s * 18, 2, t);
  Fog(cr, 280, 0.25);
  Caption(cr, "MAINTERM CENTER", 30, 60, Window(s, 1.5, 9.2, 1.0), 0x4080FF);
  SelectFont(cr, "DejaVu Sans", 13, false);
  const std::string line = "152 FLOORS ABOVE, THE SYSTEM BELOW";
  cairo_set_source_rgba(cr, 0.75, 0.82, 0.95, Window(s, 3.0, 9.2, 1.0));
  DrawText(cr, line, (kWidth - TextWidth(cr, line)) / 2, 86);
}

// 20 .. 30 s: the machine hall; Macroframe I's panels light row by row and
// its core kindles red.
void MachineScene(cairo_t* cr, double t) {
  const double s = t - 20;
  const double power = Smooth(0.5, 6.0, s);
  CairoPattern hall = RadialPattern(320, 190, 20, 320, 190, 420);
  cairo_pattern_add_color_stop_rgb(hall.get(), 0, 0.05 + 0.10 * power, 0.03, 0.10 + 0.12 * power);
  cairo_pattern_add_color_stop_rgb(hall.get(), 1, 0.01, 0.01, 0.03);
  cairo_set_source(cr, hall.get());
  cairo_paint(cr);
  // The floor: converging lines toward the machine.
  cairo_set_line_width(cr, 1);
  for (int i = -8; i <= 8; ++i) {
    cairo_set_source_rgba(cr, 0.3, 0.8, 1.0, 0.10 + 0.15 * power);
    cairo_move_to(cr, 320 + i * 12, 290);
    cairo_line_to(cr, 320 + i * 70, kHeight);
    cairo_stroke(cr);
  }
  // The wall-sized machine: panels in a grid, each switching on in turn.
  const int cols = 14, rows = 8;
  const double px = 40, py = 40, pw = 40, ph = 28;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      const double x = px + c * (pw + 1), y = py + r * (ph + 2);
      cairo_set_source_rgb(cr, 0.06, 0.06, 0.10);
      cairo_rectangle(cr, x, y, pw, ph);
      cairo_fill(cr);
      // The bottom row (r = 7) wakes first, from 1.2 s on; the top row follows from 1.2 + 7 * 0.55
      // = 5.05 s. The random part can exceed the 0.55 s between rows, so neighbouring rows overlap
      // instead of switching on as blocks.
      const double wake =
          1.2 + (rows - 1 - r) * 0.55 + Rand(static_cast<uint32_t>(r * cols + c), 31) * 0.8;
      const double on = Smooth(wake, wake + 0.4, s);
      if (on <= 0) continue;
      const bool violet = (r + c) % 3 == 0;
      for (int led = 0; led < 5; ++led) {
        const double blinkOn = std::sin(s * (3 + led) + r * 1.7 + c * 2.3) > -0.2 ? 1.0 : 0.3;
        cairo_set_source_rgba(cr, violet ? 0.7 : 0.2, violet ? 0.35 : 0.9, 1.0,
                              on * blinkOn * 0.85);
        cairo_rectangle(cr, x + 4 + led * 7, y + 5, 4, 3);
        cairo_fill(cr);
      }
      cairo_set_source_rgba(cr, violet ? 0.5 : 0.1, violet ? 0.2 : 0.6, 0.9, 0.25 * on);
      // The bar takes a new random length four times a second. Skipping dark panels above also
      // guards the cast: panels light up only after s = 1.2, while the scene itself starts at s =
      // -0.5, where s * 4 would be negative.
      cairo_rectangle(cr, x + 3, y + 14,
                      (pw - 6) * (0.3 + 0.7 * Rand(r * 31 + c, static_cast<uint32_t>(s * 4))), 6);
      cairo_fill(cr);
    }
  }
  // The core: a red eye in the middle of the machine, pulsing like a heart.
  const double kindle = Smooth(4.0, 8.0, s);
  // The maximum drops the sine's negative half, which the even power would otherwise turn into a
  // second beat. The sixth power narrows each peak to a short throb, once every 2 * pi / 5 = 1.26
  // s, the same step that the 45 Hz thumps of the sound use.
  const double beat = 0.75 + 0.25 * std::pow(std::max(0.0, std::sin(s * 5.0)), 6);
  const double coreX = 320, coreY = 160;
  cairo_set_source_rgb(cr, 0.08, 0.05, 0.07);
  cairo_arc(cr, coreX, coreY, 46, 0, 2 * kPi);
  cairo_fill(cr);
  CairoPattern core = RadialPattern(coreX, coreY, 2, coreX, coreY, 120);
  cairo_pattern_add_color_stop_rgba(core.get(), 0, 1, 0.85, 0.7, kindle * beat);
  cairo_pattern_add_color_stop_rgba(core.get(), 0.18, 1, 0.15, 0.1, kindle * beat);
  cairo_pattern_add_color_stop_rgba(core.get(), 0.45, 0.6, 0.0, 0.1, 0.45 * kindle * beat);
  cairo_pattern_add_color_stop_rgba(core.get(), 1, 0.3, 0, 0.2, 0);
  cairo_set_source(cr, core.get());
  cairo_arc(cr, coreX, coreY, 120, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_set_line_width(cr, 3);
  cairo_set_source_rgba(cr, 0.5, 0.8, 1.0, 0.5 * power);
  cairo_arc(cr, coreX, coreY, 50, 0, 2 * kPi);
  cairo_stroke(cr);
  // A scan line running down the machine.
  const double scanY = py + std::fmod(s * 80, rows * (ph + 2));
  // One pass takes 240 / 80 = 3 s. While s is below 0 the line would lie above the panels, but
  // power is 0 until s = 0.5, so it is not seen there.
  cairo_set_source_rgba(cr, 0.6, 0.9, 1.0, 0.25 * power);
  cairo_rectangle(cr, px, scanY, cols * (pw + 1), 2);
  cairo_fill(cr);
  // Its readout typed out.
  SelectFont(cr, "DejaVu Sans Mono", 16, true);
  const std::string first = "MACROFRAME I", second = "SYSTEM ONLINE";
  // Eight letters appear each second. The upper limits 12 and 13 are the lengths of the two
  // strings, and the lower limit keeps negative values out of the unsigned cast. OpeningClipSound
  // plays as many blips from 25.0 and 27.0 s, so new text needs changes there too.
  const size_t typedFirst = static_cast<size_t>(std::clamp((s - 5.0) * 8, 0.0, 12.0));
  const size_t typedSecond = static_cast<size_t>(std::clamp((s - 7.0) * 8, 0.0, 13.0));
  const double readoutX = (kWidth - TextWidth(cr, second)) / 2;
  cairo_set_source_rgba(cr, 0.5, 0.95, 1.0, 0.95);
  DrawText(cr, first.substr(0, typedFirst), readoutX, 318);
  cairo_set_source_rgba(cr, 1.0, 0.35, 0.3, 0.95);
  DrawText(cr, second.substr(0, typedSecond), readoutX, 340);
  // The end: a red flash, then black.
  const double flash = Window(s, 8.3, 9.3, 0.4);
  if (flash > 0) {
    cairo_set_source_rgba(cr, 0.9, 0.1, 0.08, 0.5 * flash);
    cairo_paint(cr);
  }
}

}  // namespace

// 30 s at 15 frames per second make 450 frames. The last is drawn at t = 29.93, after the fade has
// ended at 29.9, so the clip closes on full black.
ClipSpec OpeningClipSpec() { return MakeClipSpec(kWidth, kHeight, kFps, kSeconds, 7); }

void DrawOpeningFrame(int frameIndex, uint32_t* pixels) {
  const double t = static_cast<double>(frameIndex) / kFps;
  DrawCairoFrame(pixels, kWidth, kHeight, [t](cairo_t* cr) {
    // Scenes cross-fade over one second at 10 s and 20 s.
    struct Scene {
      double from, to;
      void (*draw)(cairo_t*, double);
    };
    // Scenes must stay in time order, since the earlier one in an overlap is painted straight onto
    // the frame. Each begins with an opaque paint over the whole picture, so the pixels need no
    // clearing first.
    static constexpr Scene kScenes[] = {
        {0, 10.5, CityScene}, {9.5, 20.5, TowerScene}, {19.5, 30, MachineScene}};
    bool first = true;
    for (const Scene& scene : kScenes) {
      if (t < scene.from || t >= scene.to) continue;
      if (first) {
        scene.draw(cr, t);
        first = false;
      } else {
        // The incoming scene is drawn whole into a group and blended once; fading its shapes one
        // by one would let those behind show through. At t = 10.0 its share is Smooth(9.5, 10.5,
        // 10.0) = 0.5. It reaches 1 at 10.5, just as the old scene drops out and this one becomes
        // the first.
        cairo_push_group(cr);
        scene.draw(cr, t);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, Smooth(scene.from, scene.from + 1.0, t));
      }
    }
    const double fade = Smooth(0, 1.2, t) * (1 - Smooth(28.8, 29.9, t));
    if (fade < 1) {
      cairo_set_source_rgba(cr, 0, 0, 0, 1 - fade);
      cairo_paint(cr);
    }
  });
}

std::vector<int16_t> OpeningClipSound(int rate) {
  SoundTrack track = NewSoundTrack(rate, kSeconds);
  // The city: wind, a far hum, a slow minor pad.
  AddNoise(track, 0, 20.5, 0.10, 0.992, 2.0, 1.5, 0x0A11u);
  AddTone(track, 0, 20.5, 48.99, 0.20, 3.0, 2.0, 0.4);
  for (double f : {146.83, 174.61, 220.0}) AddTone(track, 1.0, 9.5, f, 0.05, 3.0, 2.5, 0.2);
  for (double f : {130.81, 164.81, 196.0}) AddTone(track, 10.0, 10.5, f, 0.05, 2.5, 2.5, 0.2);
  // The tower's beacon: a soft ping with each blink.
  for (double at = 10.0; at < 19.5; at += 1.2) AddBell(track, at, 1046.5, 0.05, 0.25);
  // Waking: a rising sweep, the relays of the panels, the core's beat.
  AddSweep(track, 20.0, 7.5, 40.0, 320.0, 0.16, 0.6);
  AddNoise(track, 20.0, 9.0, 0.06, 0.95, 3.0, 1.0, 0x0B22u);
  for (int i = 0; i < 14; ++i) AddThump(track, 21.2 + i * 0.42, 70.0, 0.25);
  for (double at = 24.0; at < 28.5; at += 2 * kPi / 5.0) AddThump(track, at, 45.0, 0.45);
  for (int i = 0; i < 12; ++i) AddBlip(track, 25.0 + i / 8.0, 1800.0, 0.05);
  for (int i = 0; i < 13; ++i) AddBlip(track, 27.0 + i / 8.0, 1400.0, 0.05);
  // Falls together with the red flash of MachineScene, which begins at s = 8.3.
  AddThump(track, 28.3, 38.0, 0.8);
  AddNoise(track, 28.3, 1.6, 0.2, 0.97, 0.01, 1.4, 0x0C33u);
  // Comes after all the sounds, since it works on what the track already holds.
  AddEcho(track, 0.31, 0.3);
  return ToPcm16(track);
}

}  // namespace assets
