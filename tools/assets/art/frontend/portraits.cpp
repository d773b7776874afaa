/*
 * Paints two head-and-shoulders portraits and a small standing figure as cairo paths, straight
 * onto the caller's context. Both portraits go through Portrait, which moves the origin to the
 * card's corner, clips to the rounded card and calls the layer helpers from back to front. A later
 * layer hides part of an earlier one, so the call order is part of the drawing. A Look carries the
 * colours and one shape flag, while a separate argument picks the expression. The standing figure
 * has its own palette and uses no Look. The context's state is saved before drawing and restored
 * after it.
 */
#include "tools/assets/art/frontend/portraits.h"

#include <cmath>

#include "tools/assets/art/frontend/frontend_paint.h"
#include "tools/assets/cairo_owned.h"

namespace assets::frontend {
namespace {

// Changing these resizes the card, backdrop and rim but not the person: the figure's points are
// mostly plain numbers laid out for this size.
constexpr double kW = 97, kH = 98;

// Colours are 0xRRGGBB. The two Looks below are filled by position, so a field added or moved here
// must be added or moved there too.
struct Look {
  uint32_t backTop, backBottom;   // the portrait's backdrop
  uint32_t skinLight, skinShade;
  uint32_t hairLight, hairShade;
  uint32_t coatLight, coatShade;
  uint32_t inner;                 // shirt or top under the coat
  uint32_t iris;
  // Besides the hair it lengthens the lapels in Shoulders and picks the rim colour in Portrait.
  bool bob;                       // Serin's short bob with a straight fringe
};

// Sets the source only; the caller fills afterwards, and a path already built stays as it is. The
// pattern may go out of scope here because cairo_set_source takes its own reference. Channels are
// scaled to 0..1, so 0xf2cfae becomes about 0.95, 0.81, 0.68.
void Gradient(cairo_t* cr, double x0, double y0, double x1, double y1, uint32_t a, uint32_t b) {
  CairoPattern p = LinearPattern(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgb(p.get(), 0, ((a >> 16) & 255) / 255.0, ((a >> 8) & 255) / 255.0,
                                   (a & 255) / 255.0);
  cairo_pattern_add_color_stop_rgb(p.get(), 1, ((b >> 16) & 255) / 255.0, ((b >> 8) & 255) / 255.0,
                                   (b & 255) / 255.0);
  cairo_set_source(cr, p.get());
}

void Backdrop(cairo_t* cr, const Look& look) {
  RoundedRect(cr, 1, 1, kW - 2, kH - 2, 6);
  // The light spot sits up and to the left. The outer circle reaches past the card: its farthest
  // corner, (96, 1), is about 68.6 from (48, 50), inside the radius of 75.
  CairoPattern p = RadialPattern(40, 30, 5, 48, 50, 75);
  cairo_pattern_add_color_stop_rgb(p.get(), 0, ((look.backTop >> 16) & 255) / 255.0,
                                   ((look.backTop >> 8) & 255) / 255.0,
                                   (look.backTop & 255) / 255.0);
  cairo_pattern_add_color_stop_rgb(p.get(), 1, ((look.backBottom >> 16) & 255) / 255.0,
                                   ((look.backBottom >> 8) & 255) / 255.0,
                                   (look.backBottom & 255) / 255.0);
  cairo_set_source(cr, p.get());
  cairo_fill(cr);
  // Fine scan lines: the picture of a comm screen.
  for (int y = 3; y < kH - 3; y += 3) {
    // The lines fall at y 3, 6 and so on to 93, which keeps them off the strip that Rim paints.
    SetRgb(cr, 0x000000, 0.12);
    cairo_rectangle(cr, 2, y, kW - 4, 1);
    cairo_fill(cr);
  }
}

// Coat, then the garment in the opening, then the lapels, whose inner edges overlap that garment.
void Shoulders(cairo_t* cr, const Look& look) {
  // Coat over both shoulders, opening at the neck.
  cairo_move_to(cr, 2, kH);
  cairo_curve_to(cr, 4, 84, 18, 76, 34, 73);
  cairo_line_to(cr, 62, 73);
  cairo_curve_to(cr, 78, 76, 92, 84, 95, kH);
  cairo_close_path(cr);
  Gradient(cr, 10, 70, 90, 98, look.coatLight, look.coatShade);
  cairo_fill(cr);
  // What is worn under it, in the opening.
  cairo_move_to(cr, 38, 73);
  cairo_line_to(cr, 58, 73);
  cairo_line_to(cr, 52, kH);
  cairo_line_to(cr, 44, kH);
  cairo_close_path(cr);
  SetRgb(cr, look.inner);
  cairo_fill(cr);
  // Collar or lapels, lit on the left.
  for (int side = 0; side < 2; ++side) {
    // Mirrors the lapel about x 48: a point at x lands on 96 - x for the second side, so 34
    // becomes 62 and 45 becomes 51.
    const double s = side ? -1 : 1, cx = side ? 96.0 : 0.0;
    cairo_move_to(cr, cx + s * 34, 70);
    cairo_line_to(cr, cx + s * 45, look.bob ? 92 : 86);
    cairo_line_to(cr, cx + s * 30, 96);
    cairo_line_to(cr, cx + s * 22, 77);
    cairo_close_path(cr);
    SetRgb(cr, side ? look.coatShade : look.coatLight);
    // Keeps the path so that the same outline can be stroked in the dark colour.
    cairo_fill_preserve(cr);
    SetRgb(cr, 0x000000, 0.45);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

void Face(cairo_t* cr, const Look& look) {
  // Neck in shade, then the ears and the face lit from the upper left.
  cairo_rectangle(cr, 40, 58, 17, 18);
  SetRgb(cr, look.skinShade);
  cairo_fill(cr);
  for (double ex : {29.5, 67.5}) {
    // The scale turns a unit circle into an ellipse. Restoring undoes the scale but leaves the
    // path, which cairo keeps outside the saved state, so the fill below still finds it.
    cairo_save(cr);
    cairo_translate(cr, ex, 47);
    cairo_scale(cr, 3.2, 5.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    SetRgb(cr, look.skinShade);
    cairo_fill(cr);
  }
  // Runs from the left temple round the chin to the right temple and back over the crown. Control
  // points at y 20 bring the crown up to y 24, which the hair drawn later has to cover.
  cairo_move_to(cr, 31, 36);
  cairo_curve_to(cr, 30, 52, 36, 62, 44, 67);
  cairo_curve_to(cr, 47, 69, 51, 69, 54, 67);
  cairo_curve_to(cr, 62, 62, 67, 52, 66, 36);
  cairo_curve_to(cr, 66, 20, 31, 20, 31, 36);
  cairo_close_path(cr);
  Gradient(cr, 34, 30, 64, 66, look.skinLight, look.skinShade);
  cairo_fill_preserve(cr);
  SetRgb(cr, 0x3a1a10, 0.5);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // The shaded side of the face.
  cairo_move_to(cr, 62, 36);
  cairo_curve_to(cr, 63, 50, 60, 60, 54, 66);
  cairo_curve_to(cr, 62, 60, 66, 50, 66, 36);
  cairo_close_path(cr);
  SetRgb(cr, look.skinShade, 0.7);
  cairo_fill(cr);
}

// The brows are part of this layer, so the hair painted afterwards may cover them.
void Eyes(cairo_t* cr, const Look& look, double browLift) {
  for (int side = 0; side < 2; ++side) {
    const double cx = side ? 56.5 : 41.0, cy = 46;
    // White, iris, pupil, highlight, then the upper lid line.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 5.0, 2.8);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    SetRgb(cr, 0xf4f0ea);
    cairo_fill(cr);
    // Both irises are shifted by the same 0.6 to the right, which keeps the gaze parallel;
    // mirroring the offset would make the eyes cross or diverge. cairo_arc would add a line from a
    // current point, but the fill before it has emptied the path.
    cairo_arc(cr, cx + 0.6, cy, 2.6, 0, 2 * M_PI);
    SetRgb(cr, look.iris);
    cairo_fill(cr);
    cairo_arc(cr, cx + 0.6, cy, 1.2, 0, 2 * M_PI);
    SetRgb(cr, 0x0a0608);
    cairo_fill(cr);
    cairo_arc(cr, cx - 0.4, cy - 1, 0.8, 0, 2 * M_PI);
    SetRgb(cr, 0xffffff);
    cairo_fill(cr);
    cairo_move_to(cr, cx - 5.5, cy + 0.3);
    cairo_curve_to(cr, cx - 3, cy - 3.6, cx + 3, cy - 3.6, cx + 5.5, cy - 0.2);
    SetRgb(cr, 0x1a0c08);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // Brows: level for a calm look, raised inner ends for a worried one.
    const double inner = side ? cx - 5 : cx + 5, outer = side ? cx + 6 : cx - 6;
    cairo_move_to(cr, outer, 39.5);
    // Y grows downwards, so subtracting raises the inner end: a lift of 2.2 puts it at y 37.3, one
    // of 0.2 at 39.3. The bob's fringe ends at y 37, so a much larger lift would push the brow
    // under it.
    cairo_line_to(cr, inner, 39.5 - browLift);
    SetRgb(cr, look.hairShade);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
  }
}

void NoseAndMouth(cairo_t* cr, const Look& look, bool worried) {
  cairo_move_to(cr, 49.5, 47);
  cairo_curve_to(cr, 50.5, 51, 51.5, 54, 50, 56);
  cairo_line_to(cr, 47.5, 56);
  SetRgb(cr, look.skinShade);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // An open mouth, 6.4 wide and 3.2 high, replaces the closed line; the two are never drawn
  // together.
  if (worried) {
    cairo_save(cr);
    cairo_translate(cr, 49, 62);
    cairo_scale(cr, 3.2, 1.6);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    SetRgb(cr, 0x6a2624);
    cairo_fill(cr);
    // A touch of colour on the cheeks.
    for (double bx : {37.0, 61.0}) {
      cairo_arc(cr, bx, 54, 3.5, 0, 2 * M_PI);
      SetRgb(cr, 0xff7060, 0.22);
      cairo_fill(cr);
    }
  } else {
    // A dry half-smile: the right corner a little higher.
    cairo_move_to(cr, 44, 62);
    cairo_curve_to(cr, 47, 63.5, 51, 63, 55, 60.5);
    SetRgb(cr, 0x5a2a22);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
  }
}

// One closed outline: the outer contour over the crown, then a zigzag back across the forehead.
// The tips hang to y 36 to 38 and the notches rise to about y 29, still below the crown of the
// face at y 24, so no bare scalp shows.
void HeroHair(cairo_t* cr, const Look& look) {
  // Swept from a side parting over the forehead, short at the sides.
  cairo_move_to(cr, 28, 48);
  cairo_curve_to(cr, 22, 30, 30, 14, 48, 13);
  cairo_curve_to(cr, 66, 12, 74, 26, 70, 48);
  cairo_curve_to(cr, 68, 40, 66, 34, 63, 31);
  cairo_line_to(cr, 60, 36);
  cairo_line_to(cr, 55, 29);
  cairo_line_to(cr, 49, 37);
  cairo_line_to(cr, 45, 29);
  cairo_line_to(cr, 38, 38);
  cairo_line_to(cr, 36, 30);
  cairo_curve_to(cr, 32, 34, 31, 40, 31, 48);
  cairo_close_path(cr);
  Gradient(cr, 30, 12, 66, 46, look.hairLight, look.hairShade);
  cairo_fill_preserve(cr);
  SetRgb(cr, 0x1a0e06, 0.7);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  // Strands catching the light.
  SetRgb(cr, 0xf0d0a0, 0.55);
  cairo_set_line_width(cr, 1);
  // The strands start 7 apart and end 5 apart, so they draw together towards the forehead: the
  // first runs from (36, 17) to (44, 31), the last from (57, 20) to (59, 31).
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, 36 + i * 7, 17 + i);
    cairo_curve_to(cr, 40 + i * 7, 22, 42 + i * 6, 26, 44 + i * 5, 31);
    cairo_stroke(cr);
  }
}

// Called twice for one portrait: with back set before the shoulders and face, then without it
// after them, so that the face sits between the two layers of hair.
void CompanionHair(cairo_t* cr, const Look& look, bool back) {
  if (back) {
    // The bob behind the face, down to the jaw.
    cairo_move_to(cr, 25, 66);
    cairo_curve_to(cr, 18, 40, 24, 12, 48, 12);
    cairo_curve_to(cr, 72, 12, 78, 40, 72, 66);
    cairo_curve_to(cr, 64, 70, 58, 66, 56, 60);
    cairo_line_to(cr, 42, 60);
    cairo_curve_to(cr, 40, 66, 32, 70, 25, 66);
    cairo_close_path(cr);
    Gradient(cr, 30, 12, 70, 66, look.hairLight, look.hairShade);
    cairo_fill(cr);
    return;
  }
  // The straight fringe and the side locks over the cheeks.
  cairo_move_to(cr, 27, 50);
  cairo_curve_to(cr, 26, 26, 36, 16, 49, 16);
  cairo_curve_to(cr, 62, 16, 72, 26, 70, 50);
  cairo_curve_to(cr, 67, 44, 66, 40, 65, 37);
  // This straight edge is the fringe; at y 37 it stays just above the brows' outer ends at 39.5.
  cairo_line_to(cr, 33, 37);
  cairo_curve_to(cr, 32, 40, 31, 44, 27, 50);
  cairo_close_path(cr);
  Gradient(cr, 30, 14, 66, 40, look.hairLight, look.hairShade);
  cairo_fill(cr);
  // A sheen across the crown.
  cairo_move_to(cr, 38, 23);
  cairo_curve_to(cr, 43, 20, 50, 20, 54, 21);
  SetRgb(cr, 0x8090c0, 0.3);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// Strokes are centred on their path. The dark one, 3 wide at 1.5, covers 0 to 3 from the edge and
// the accent, 1 wide at 3.5, covers 3 to 4, so they meet without a gap and stay inside the card's
// 97 x 98.
void Rim(cairo_t* cr, uint32_t accent) {
  RoundedRect(cr, 1.5, 1.5, kW - 3, kH - 3, 6);
  SetRgb(cr, 0x0a0e18);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  RoundedRect(cr, 3.5, 3.5, kW - 7, kH - 7, 5);
  SetRgb(cr, accent, 0.9);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void Portrait(cairo_t* cr, double x, double y, const Look& look, bool worried) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // The same shape as the backdrop, so hair and shoulders cannot spill over the rounded corners.
  RoundedRect(cr, 1, 1, kW - 2, kH - 2, 6);
  cairo_clip(cr);
  Backdrop(cr, look);
  if (look.bob) CompanionHair(cr, look, true);
  Shoulders(cr, look);
  Face(cr, look);
  Eyes(cr, look, worried ? 2.2 : 0.2);
  NoseAndMouth(cr, look, worried);
  if (look.bob) CompanionHair(cr, look, false);
  else HeroHair(cr, look);
  // The clip starts 1 unit in from the edge and would cut the outer part of the rim. This also
  // lifts a clip set by the caller, until cairo_restore brings it back.
  cairo_reset_clip(cr);
  Rim(cr, look.bob ? 0xff8070 : kCyan);
  cairo_restore(cr);
}

}  // namespace

void HeroPortrait(cairo_t* cr, double x, double y) {
  const Look ardeko{0x2c4a74, 0x0a1426, 0xf2cfae, 0xc0876a, 0xc8955e, 0x6a4424,
                    0x2a3f7a, 0x0c1430, 0x8a8f99, 0x4a6a8a, false};
  Portrait(cr, x, y, ardeko, false);
}

// Takes the other branch throughout: two hair passes, raised brows, open mouth with coloured
// cheeks, and the 0xff8070 rim.
void CompanionPortrait(cairo_t* cr, double x, double y) {
  const Look serin{0x5a2a48, 0x1a0a18, 0xf6d8c0, 0xc8907a, 0x3a3848, 0x08080c,
                   0xd03a30, 0x6a1010, 0x18141a, 0x5a3a2a, true};
  Portrait(cr, x, y, serin, true);
}

// Built from back to front: legs, far arm, jacket, near arm, head, hair. The jacket's hem at y 78
// hides the tops of the legs, which start at y 72.
void CompanionFigure(cairo_t* cr, double x, double y) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  const uint32_t skin = 0xf2d2b8, skinShade = 0xc08a72;
  // Legs in dark trousers, boots, from the hips at y 72 to the floor.
  for (int leg = 0; leg < 2; ++leg) {
    // The legs stand side by side, at x 22 to 31 and 31 to 40. The second boot starts at x 32 and
    // is painted later, so it covers the first boot's toe, which reaches x 36.
    const double lx = leg ? 31 : 22;
    cairo_move_to(cr, lx, 72);
    cairo_line_to(cr, lx + 9, 72);
    cairo_line_to(cr, lx + 8 + leg, 128);
    cairo_line_to(cr, lx + 1 + leg, 128);
    cairo_close_path(cr);
    Gradient(cr, lx, 72, lx + 9, 72, leg ? 0x22202c : 0x3a3848, leg ? 0x0e0e16 : 0x22202c);
    cairo_fill(cr);
    // Boot with its toe to the right.
    cairo_move_to(cr, lx + leg, 126);
    // The boot starts 2 above the trouser hem at y 128, which hides the seam.
    cairo_line_to(cr, lx + 9 + leg, 126);
    cairo_curve_to(cr, lx + 13 + leg, 133, lx + 15 + leg, 136, lx + 14 + leg, 138);
    cairo_line_to(cr, lx + leg, 138);
    cairo_close_path(cr);
    SetRgb(cr, leg ? 0x140c0a : 0x2a1a14);
    cairo_fill(cr);
  }
  // Back arm, then the red jacket over the torso.
  cairo_move_to(cr, 37, 34);
  cairo_curve_to(cr, 44, 44, 44, 60, 41, 74);
  cairo_line_to(cr, 36, 73);
  cairo_curve_to(cr, 38, 60, 37, 48, 33, 38);
  cairo_close_path(cr);
  SetRgb(cr, 0x7a1612);
  cairo_fill(cr);
  // The torso goes over the far arm and leaves just a narrow strip of it visible on the right.
  cairo_move_to(cr, 19, 32);
  cairo_curve_to(cr, 24, 28, 34, 28, 40, 32);
  cairo_curve_to(cr, 42, 46, 41, 62, 42, 78);
  cairo_line_to(cr, 18, 78);
  cairo_curve_to(cr, 19, 62, 17, 46, 19, 32);
  cairo_close_path(cr);
  Gradient(cr, 18, 30, 42, 30, 0xe8503e, 0x8a1a14);
  cairo_fill(cr);
  // The black top in the jacket's opening, the lapel and the belt line.
  cairo_move_to(cr, 30, 31);
  cairo_line_to(cr, 36, 31);
  cairo_line_to(cr, 34, 50);
  cairo_close_path(cr);
  SetRgb(cr, 0x141018);
  cairo_fill(cr);
  SetRgb(cr, 0x4a0808, 0.8);
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, 34, 50);
  cairo_line_to(cr, 35, 78);
  cairo_stroke(cr);
  SetRgb(cr, 0xffb090, 0.35);
  cairo_move_to(cr, 20, 34);
  cairo_curve_to(cr, 18, 50, 20, 64, 19, 76);
  cairo_stroke(cr);
  // Front arm hanging, with the hand.
  cairo_move_to(cr, 18, 34);
  cairo_curve_to(cr, 13, 46, 13, 60, 16, 72);
  cairo_line_to(cr, 22, 72);
  cairo_curve_to(cr, 20, 60, 21, 46, 24, 38);
  cairo_close_path(cr);
  Gradient(cr, 13, 40, 24, 40, 0xf06048, 0xa02018);
  cairo_fill(cr);
  cairo_arc(cr, 19, 75, 3.2, 0, 2 * M_PI);
  SetRgb(cr, skin);
  cairo_fill(cr);
  // Neck, head turned a little to the right, the black bob.
  cairo_rectangle(cr, 27, 24, 6, 7);
  SetRgb(cr, skinShade);
  cairo_fill(cr);
  cairo_move_to(cr, 23, 14);
  cairo_curve_to(cr, 23, 22, 27, 27, 32, 27);
  cairo_curve_to(cr, 37, 26, 39, 20, 38, 14);
  cairo_curve_to(cr, 38, 5, 23, 5, 23, 14);
  cairo_close_path(cr);
  Gradient(cr, 24, 8, 38, 26, skin, skinShade);
  cairo_fill(cr);
  // The hair is painted over the head and covers its left side and top. Its front edge leaves the
  // right side open for the eye and mouth at x 34.
  cairo_move_to(cr, 21, 24);
  cairo_curve_to(cr, 17, 10, 24, 2, 31, 2);
  cairo_curve_to(cr, 38, 2, 42, 8, 39, 15);
  cairo_line_to(cr, 33, 12);
  cairo_line_to(cr, 28, 14);
  cairo_curve_to(cr, 27, 18, 27, 22, 29, 25);
  cairo_close_path(cr);
  Gradient(cr, 20, 2, 38, 24, 0x3a3848, 0x060608);
  cairo_fill(cr);
  SetRgb(cr, 0x8090c0, 0.5);
  cairo_set_line_width(cr, 1.2);
  cairo_move_to(cr, 24, 7);
  cairo_curve_to(cr, 27, 4, 32, 4, 35, 6);
  cairo_stroke(cr);
  // Eye and mouth, looking right.
  cairo_rectangle(cr, 34, 15, 2, 2);
  SetRgb(cr, 0x1a0c08);
  cairo_fill(cr);
  cairo_rectangle(cr, 34, 21.5, 2, 1);
  SetRgb(cr, 0x8a3a30);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace assets::frontend
