#include "tools/assets/art/characters/grabber.h"

#include <cmath>

#include "tools/assets/art/characters/figure_paint.h"

namespace assets::enemy {

using figure::FillShaded;
using figure::Pt;
using figure::ShadedLimb;
using figure::Stroke;
using figure::Tone;

namespace {

constexpr Tone kCarapace{0xB49ADC, 0x5E467E, 0x2C1F3E, 0x0B0712};
constexpr Tone kLimb{0x9A9FAA, 0x4D525C, 0x25282E, 0x08090B};
constexpr uint32_t kEye = 0x70FF9A, kEyeCore = 0xE8FFF0, kArc = 0x9AF4FF;

// A jointed leg from the body through a raised knee to a pointed foot.
void DrawLeg(cairo_t* cr, Pt root, Pt knee, Pt foot) {
  const Pt pts[] = {root, knee, foot};
  const double widths[] = {3.6, 2.8, 1.4};
  ShadedLimb(cr, kLimb, pts, widths, 3, 0.8);
  cairo_new_path(cr);
  cairo_arc(cr, knee.x, knee.y, 1.5, 0, 2 * M_PI);
  FillShaded(cr, kCarapace, knee + Pt{0, -1.5}, knee + Pt{0, 1.5}, 0.6);
}

// A pincer: an arm ending in two curved blades around tip.
void DrawClaw(cairo_t* cr, Pt root, Pt elbow, Pt tip, double openness) {
  const Pt pts[] = {root, elbow, tip};
  const double widths[] = {4.0, 3.4, 3.0};
  ShadedLimb(cr, kLimb, pts, widths, 3, 0.8);
  const Pt dir = figure::Normalised(tip - elbow);
  const Pt side{-dir.y, dir.x};
  for (double s : {-1.0, 1.0}) {
    const Pt blade[] = {tip, tip + dir * 3.0 + side * (s * (1.5 + openness)),
                        tip + dir * 5.5 + side * (s * 0.4)};
    const double w[] = {2.4, 1.8, 0.8};
    ShadedLimb(cr, kCarapace, blade, w, 3, 0.7);
  }
}

void DrawCarapace(cairo_t* cr, Pt centre, double rx, double ry) {
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, centre.x, centre.y);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  FillShaded(cr, kCarapace, centre + Pt{0, -ry}, centre + Pt{0, ry});
  // Segment ridges across the shell and a sheen on top.
  for (double k : {-0.45, 0.0, 0.45}) {
    const double x = centre.x + k * rx;
    const double h = ry * std::sqrt(1 - k * k) * 0.85;
    Stroke(cr, {x, centre.y - h}, {x, centre.y + h * 0.6}, kCarapace.dark, 0.7, 0.8);
  }
  Stroke(cr, centre + Pt{-rx * 0.55, -ry * 0.55}, centre + Pt{rx * 0.55, -ry * 0.55},
         kCarapace.light, 0.8, 0.8);
}

void DrawEyes(cairo_t* cr, Pt centre) {
  for (double dx : {-2.4, 2.4}) {
    cairo_new_path(cr);
    cairo_arc(cr, centre.x + dx, centre.y, 1.6, 0, 2 * M_PI);
    SetRgb(cr, kEye);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, centre.x + dx, centre.y - 0.3, 0.6, 0, 2 * M_PI);
    SetRgb(cr, kEyeCore);
    cairo_fill(cr);
  }
}

}  // namespace

void DrawGrabberMoving(cairo_t* cr) {
  // Symmetric about x 19.5: it scuttles either way on the same picture.
  const Pt body{19.5, 8.5};
  for (double s : {-1.0, 1.0}) {
    auto at = [&](double x, double y) { return Pt{body.x + s * x, y}; };
    DrawLeg(cr, at(4, 10), at(8, 5), at(11, 19.3));
    DrawLeg(cr, at(7, 10), at(13, 6), at(16, 19.3));
    DrawClaw(cr, at(9, 8), at(14, 3.5), at(15.5, 9.5), 0.8);
  }
  DrawCarapace(cr, body, 10.5, 6.5);
  DrawEyes(cr, body + Pt{0, 1.0});
}

void DrawGrabberHolding(cairo_t* cr) {
  // Clamped on the man: the shell over his head and shoulders, legs hooked
  // round his chest, pincers closed on his arms; arcs show the energy drain.
  const Pt body{25, 10};
  for (double s : {-1.0, 1.0}) {
    auto at = [&](double x, double y) { return Pt{body.x + s * x, y}; };
    DrawLeg(cr, at(7, 14), at(19, 18), at(11, 33));
    DrawLeg(cr, at(9, 12), at(23, 26), at(9, 46));
    DrawClaw(cr, at(10, 8), at(22, 8), at(16, 30), 0.0);
  }
  DrawCarapace(cr, body, 12.5, 8.5);
  DrawEyes(cr, body + Pt{0, 1.5});
  // Crackling arcs down the hooked legs.
  cairo_new_path(cr);
  SetRgb(cr, kArc, 0.95);
  cairo_set_line_width(cr, 0.9);
  for (double s : {-1.0, 1.0}) {
    cairo_move_to(cr, body.x + s * 12, 20);
    cairo_line_to(cr, body.x + s * 15, 25);
    cairo_line_to(cr, body.x + s * 12.5, 29);
    cairo_line_to(cr, body.x + s * 16, 35);
    cairo_line_to(cr, body.x + s * 12, 41);
  }
  cairo_stroke(cr);
}

}  // namespace assets::enemy
