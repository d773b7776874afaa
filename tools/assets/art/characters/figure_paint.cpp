/*
 * Turns points, widths and tones into shaded, outlined body parts, and gives effects direct access
 * to a sheet's pixels. A limb goes from LimbPath, which builds the outline as the current path, to
 * FillShaded, which uses that path up. BeginCell and EndCell must be paired, as must BeginPixels
 * and EndPixels, with no Cairo drawing on the canvas between the latter two.
 */
#include "tools/assets/art/characters/figure_paint.h"

#include <algorithm>
#include <vector>

#include "tools/assets/cairo_owned.h"

namespace assets::figure {

namespace {

void AddStop(cairo_pattern_t* p, double offset, uint32_t rgb) {
  cairo_pattern_add_color_stop_rgb(p, offset, ((rgb >> 16) & 0xFF) / 255.0,
                                   ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

// Light falls from above and a little from the front (the +x side).
const Pt kLight = Normalised({0.55, -0.85});

}  // namespace

Pt SolveJoint(Pt root, Pt tip, double upper, double lower, double bendSide) {
  const Pt d = tip - root;
  // The clamp avoids a division by zero and keeps the tip just within reach, so a tip too far away
  // gives an almost straight limb. With root (0,0), tip (0,8), both bones 5 and bendSide +1, cosA
  // is 0.8 and the joint is (3,4), 5 from either end.
  const double dist = std::clamp(Length(d), 1e-3, upper + lower - 1e-3);
  // Law of cosines for the angle at the root.
  const double cosA = std::clamp((upper * upper + dist * dist - lower * lower) / (2 * upper * dist),
                                 -1.0, 1.0);
  const double a = std::acos(cosA);
  const Pt u = Normalised(d);
  // Rotate u by -a or +a; a leg (pointing down) bent forward turns toward +x.
  const double s = bendSide > 0 ? -1.0 : 1.0;
  const double ca = std::cos(a), sa = std::sin(a) * s;
  const Pt r{u.x * ca - u.y * sa, u.x * sa + u.y * ca};
  return root + r * upper;
}

uint32_t MixRgb(uint32_t a, uint32_t b, double t) {
  auto channel = [&](int shift) {
    const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
    // Adding 0.5 before the cast rounds to nearest. The clamp matters when t is above 1, which Far
    // can pass for a large amount.
    return static_cast<uint32_t>(std::clamp(ca + (cb - ca) * t, 0.0, 255.0) + 0.5) << shift;
  };
  return channel(16) | channel(8) | channel(0);
}

Tone Far(const Tone& tone, double amount) {
  return {MixRgb(tone.light, tone.dark, amount + 0.25), MixRgb(tone.base, tone.dark, amount + 0.2),
          MixRgb(tone.dark, tone.line, amount), tone.line};
}

void LimbPath(cairo_t* cr, const Pt* pts, const double* widths, int count) {
  // Offsets each point along the averaged normal of its neighbouring
  // segments, so joints bend without a crease.
  std::vector<Pt> left(count), right(count);
  for (int i = 0; i < count; ++i) {
    // The end points have one neighbour, so they use the direction of their own segment. At least
    // two points are needed, as the end directions below read pts[count - 2] and pts[1].
    const Pt prev = pts[std::max(i - 1, 0)], next = pts[std::min(i + 1, count - 1)];
    const Pt dir = Normalised(next - prev);
    const Pt normal{-dir.y, dir.x};
    left[i] = pts[i] + normal * (widths[i] / 2);
    right[i] = pts[i] - normal * (widths[i] / 2);
  }
  const Pt endDir = Normalised(pts[count - 1] - pts[count - 2]);
  const Pt startDir = Normalised(pts[1] - pts[0]);
  cairo_new_path(cr);
  cairo_move_to(cr, left[0].x, left[0].y);
  for (int i = 1; i < count; ++i) cairo_line_to(cr, left[i].x, left[i].y);
  const double endAngle = std::atan2(endDir.y, endDir.x);
  // The left side ends at endAngle + 90 degrees. Running the angle downward sweeps through
  // endAngle itself, so the cap bulges outward and meets the right side, which is then walked back
  // to the start.
  cairo_arc_negative(cr, pts[count - 1].x, pts[count - 1].y, widths[count - 1] / 2,
                     endAngle + M_PI / 2, endAngle - M_PI / 2);
  for (int i = count - 2; i >= 0; --i) cairo_line_to(cr, right[i].x, right[i].y);
  const double startAngle = std::atan2(startDir.y, startDir.x);
  cairo_arc_negative(cr, pts[0].x, pts[0].y, widths[0] / 2, startAngle - M_PI / 2,
                     startAngle + M_PI / 2);
  cairo_close_path(cr);
}

void FillShaded(cairo_t* cr, const Tone& tone, Pt lit, Pt shade, double lineWidth) {
  CairoPattern p = LinearPattern(lit.x, lit.y, shade.x, shade.y);
  AddStop(p.get(), 0.0, tone.light);
  AddStop(p.get(), 0.45, tone.base);
  AddStop(p.get(), 1.0, tone.dark);
  cairo_set_source(cr, p.get());
  if (lineWidth > 0) {
    // The path must survive the fill, because the outline is stroked along it.
    cairo_fill_preserve(cr);
    SetRgb(cr, tone.line);
    cairo_set_line_width(cr, lineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  } else {
    cairo_fill(cr);
  }
}

void ShadedLimb(cairo_t* cr, const Tone& tone, const Pt* pts, const double* widths, int count,
                double lineWidth) {
  LimbPath(cr, pts, widths, count);
  const Pt mid = Lerp(pts[0], pts[1], 0.5);
  const Pt dir = Normalised(pts[1] - pts[0]);
  Pt normal{-dir.y, dir.x};
  // A limb pointing straight down has normal (-1,0), already away from the light, so its +x side
  // is lit. The other segments reuse this gradient, and points beyond its ends keep the end
  // colours.
  if (normal.x * kLight.x + normal.y * kLight.y > 0) normal = normal * -1.0;
  // normal now points away from the light: lit side is mid - normal.
  const double half = widths[0] / 2 + 0.5;
  FillShaded(cr, tone, mid - normal * half, mid + normal * half, lineWidth);
}

void Stroke(cairo_t* cr, Pt a, Pt b, uint32_t rgb, double width, double alpha) {
  SetRgb(cr, rgb, alpha);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // No new path is started, so an unfinished path on the context would be stroked along with this
  // line.
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  cairo_stroke(cr);
}

void BeginCell(cairo_t* cr, int left, int top, int width, int height, bool mirrored) {
  cairo_save(cr);
  cairo_rectangle(cr, left, top, width, height);
  cairo_clip(cr);
  if (mirrored) {
    // The origin moves to the right edge before x is flipped: in a cell at left 60 and 59 wide,
    // local x 5 lands on 114.
    cairo_translate(cr, left + width, top);
    cairo_scale(cr, -1, 1);
  } else {
    cairo_translate(cr, left, top);
  }
}

void EndCell(cairo_t* cr) { cairo_restore(cr); }

PixelAccess BeginPixels(Canvas& canvas) {
  // Drawing that Cairo still holds back must reach memory before the pixels are touched.
  cairo_surface_flush(canvas.surface.get());
  return {reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(canvas.surface.get())),
          cairo_image_surface_get_stride(canvas.surface.get()) / 4, canvas.width, canvas.height};
}

// Tells Cairo that the pixels changed behind its back, so later drawing does not rely on stale
// cached contents.
void EndPixels(Canvas& canvas) { cairo_surface_mark_dirty(canvas.surface.get()); }

void BlendPixel(PixelAccess& access, int x, int y, double r, double g, double b, double a) {
  if (x < 0 || y < 0 || x >= access.width || y >= access.height || a <= 0) return;
  a = std::min(a, 1.0);
  uint32_t& p = access.pixels[static_cast<size_t>(y) * access.stride + x];
  const double da = (p >> 24) / 255.0, dr = ((p >> 16) & 0xFF) / 255.0,
               dg = ((p >> 8) & 0xFF) / 255.0, db = (p & 0xFF) / 255.0;
  // Premultiplied "over".
  const double oa = a + da * (1 - a);
  // The new colour is straight and gets multiplied by a; the stored one is already premultiplied
  // and only fades. Red at a 0.5 over opaque black gives 0xFF800000, over a clear pixel
  // 0x80800000.
  const double orr = r * a + dr * (1 - a), og = g * a + dg * (1 - a), ob = b * a + db * (1 - a);
  auto q = [](double v) { return static_cast<uint32_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
  p = (q(oa) << 24) | (q(orr) << 16) | (q(og) << 8) | q(ob);
}

}  // namespace assets::figure
