/*
 * Paints the hero in side view, facing +x, from a finished HeroPose: joints, coat parameters and
 * gun direction come in, and nothing is solved or remembered here. DrawHero calls the part
 * painters from the farthest layer to the nearest, giving far limbs darkened tones. The torso
 * parts share one construction, an up vector from pelvis to neck and a forward vector at right
 * angles to it, so clothing leans with the spine. Shoes, pistol and head are drawn in local frames
 * between cairo_save and cairo_restore. The coat has two forms, chosen by coatFlying, and their
 * layering differs.
 */
#include "tools/assets/art/characters/hero_draw.h"

#include <algorithm>
#include <cmath>

namespace assets::hero {

using figure::Far;
using figure::FillShaded;
using figure::Lerp;
using figure::Normalised;
using figure::ShadedLimb;
using figure::Stroke;
using figure::Tone;

namespace {

// Fields run light, base, dark, line; FillShaded blends from light to dark between the two points
// it is given.
constexpr Tone kCoat{0x4A66A0, 0x1F305C, 0x0D152E, 0x050811};
constexpr Tone kTrousers{0xA6AAB2, 0x777B84, 0x4A4D55, 0x1D1F24};
constexpr Tone kShoes{0x73513C, 0x3E2C21, 0x22170F, 0x0C0805};
constexpr Tone kSkin{0xF6D2AE, 0xDEAA83, 0xA9775A, 0x4B2E20};
constexpr Tone kHair{0xDDB37C, 0xAC7E4D, 0x704D2C, 0x382514};
constexpr Tone kGun{0xA2A9B3, 0x4C525B, 0x262A30, 0x0D0F12};
constexpr uint32_t kShirt = 0xE4E7EE;
// Folds and sheen are laid over the coat as partly transparent lines, so the shading beneath still
// shows through.
constexpr uint32_t kCoatFold = 0x0B1330;
constexpr uint32_t kCoatSheen = 0x6484C2;

void MoveTo(cairo_t* cr, Pt p) { cairo_move_to(cr, p.x, p.y); }
void LineTo(cairo_t* cr, Pt p) { cairo_line_to(cr, p.x, p.y); }
void CurveTo(cairo_t* cr, Pt c1, Pt c2, Pt p) { cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, p.x, p.y); }

// The ankle is the origin and the toe points to +x. The sole lies about 4 below the ankle, and a
// positive footPitch turns the toe down.
void DrawShoe(cairo_t* cr, const Leg& leg, const Tone& tone) {
  cairo_save(cr);
  cairo_translate(cr, leg.ankle.x, leg.ankle.y);
  cairo_rotate(cr, leg.footPitch);
  cairo_new_path(cr);
  cairo_move_to(cr, -3.2, -2.2);
  cairo_line_to(cr, -3.6, 3.8);
  cairo_line_to(cr, 9.4, 4.0);
  cairo_curve_to(cr, 11.2, 3.8, 11.2, 1.6, 9.6, 1.1);
  cairo_curve_to(cr, 7.0, 0.4, 4.0, -1.6, 2.2, -2.6);
  cairo_close_path(cr);
  FillShaded(cr, tone, {3, -3}, {3, 4.5});
  Stroke(cr, {-3.2, 3.6}, {9.6, 3.7}, 0x0A0604, 1.1);
  Stroke(cr, {4.5, -0.2}, {8.5, 1.2}, tone.light, 0.8, 0.7);
  cairo_restore(cr);
}

void DrawLeg(cairo_t* cr, const Leg& leg, const Tone& trousers, const Tone& shoes) {
  // The trouser leg runs 0.5 past the ankle along the shin, and the shoe painted afterwards covers
  // its end.
  const Pt pts[] = {leg.hip, leg.knee, leg.ankle + Normalised(leg.ankle - leg.knee) * 0.5};
  const double widths[] = {12.0, 8.6, 6.6};
  ShadedLimb(cr, trousers, pts, widths, 3);
  // A crease behind the knee shows the bend.
  const Pt bend = Normalised(leg.ankle - leg.knee) - Normalised(leg.knee - leg.hip);
  // bend is the difference of two unit vectors, with length 2 sin(angle / 2). The limit 0.25
  // therefore means about 14 degrees, and straighter legs get no crease.
  if (figure::Length(bend) > 0.25) {
    // The difference points into the hollow of the knee: a level thigh (1, 0) and a hanging shin
    // (0, 1) give (-1, 1), behind and below.
    const Pt inner = leg.knee + Normalised(bend) * 2.6;
    Stroke(cr, inner, inner + Normalised(leg.ankle - leg.knee) * 4, trousers.dark, 0.9, 0.8);
  }
  DrawShoe(cr, leg, shoes);
}

// The hand is the origin and the barrel runs along +x. dir only rotates the pistol and never
// mirrors it, so a dir toward -x would put the grip on top.
void DrawPistol(cairo_t* cr, Pt hand, Pt dir) {
  cairo_save(cr);
  cairo_translate(cr, hand.x, hand.y);
  cairo_rotate(cr, std::atan2(dir.y, dir.x));
  // Grip, then the frame with its trigger guard, then the slide on top.
  cairo_new_path(cr);
  cairo_move_to(cr, -2.2, -0.6);
  cairo_line_to(cr, 2.0, -0.6);
  cairo_line_to(cr, 1.0, 5.2);
  cairo_line_to(cr, -2.8, 4.8);
  cairo_close_path(cr);
  FillShaded(cr, kGun, {-2, 0}, {2, 5}, 0.9);
  cairo_new_path(cr);
  Stroke(cr, {2.0, -0.4}, {6.5, -0.4}, kGun.dark, 1.2);
  SetRgb(cr, kGun.line);
  cairo_set_line_width(cr, 0.8);
  cairo_move_to(cr, 5.8, -0.5);
  cairo_curve_to(cr, 5.8, 2.0, 3.2, 2.4, 2.6, 1.2);
  cairo_stroke(cr);
  cairo_new_path(cr);
  // Starting at -3.0 with width kMuzzleAlong + 3.0, the slide ends exactly kMuzzleAlong in front
  // of the hand, whatever that constant is.
  cairo_rectangle(cr, -3.0, -3.5, kMuzzleAlong + 3.0, 3.0);
  FillShaded(cr, kGun, {0, -3.5}, {0, -0.5}, 0.8);
  Stroke(cr, {-2.2, -2.9}, {8.2, -2.9}, kGun.light, 0.7, 0.9);
  cairo_restore(cr);
}

// Sleeve from shoulder to wrist, the hand, and the pistol if held.
void DrawArm(cairo_t* cr, const Arm& arm, const Tone& coat, const Tone& skin, bool withPistol,
             Pt gunDir) {
  // The sleeve stops 2.2 short of the hand's centre. The hand's radius is 2.8, so it overlaps the
  // cuff and leaves no gap.
  const Pt foreDir = Normalised(arm.hand - arm.elbow);
  const Pt wrist = arm.hand - foreDir * 2.2;
  const Pt pts[] = {arm.shoulder, arm.elbow, wrist};
  const double widths[] = {9.0, 7.2, 6.4};
  ShadedLimb(cr, coat, pts, widths, 3);
  // Cuff edge.
  const Pt across{-foreDir.y, foreDir.x};
  Stroke(cr, wrist - foreDir * 1.2 + across * 3.0, wrist - foreDir * 1.2 - across * 3.0,
         coat.light, 0.8, 0.6);
  // The pistol must come before the hand, so that the fist covers the grip. gunDir is unused when
  // no pistol is held.
  if (withPistol) DrawPistol(cr, arm.hand, gunDir);
  cairo_new_path(cr);
  cairo_arc(cr, arm.hand.x, arm.hand.y, 2.8, 0, 2 * M_PI);
  FillShaded(cr, skin, arm.hand + Pt{-1.5, -2}, arm.hand + Pt{1.5, 2.5}, 0.9);
}

// The hanging coat: its outline follows both knees, so it widens with the stride.
void DrawCoatSkirt(cairo_t* cr, const HeroPose& pose, const Tone& coat) {
  const Pt up = Normalised(pose.neck - pose.pelvis);
  const Pt forward{-up.y, up.x};
  const Pt waist = pose.pelvis + up * 5.0;
  const Pt wf = waist + forward * 7.8, wb = waist - forward * 8.2;
  // Front and back are decided by knee position, not by near and far; on a tie the near leg counts
  // as front.
  const Leg& front = pose.nearLeg.knee.x >= pose.farLeg.knee.x ? pose.nearLeg : pose.farLeg;
  // Compares addresses, so front must stay a reference into pose. As a copy it would never match,
  // and back would always be the near leg.
  const Leg& back = &front == &pose.nearLeg ? pose.farLeg : pose.nearLeg;
  // Neither hem corner may fall below this line. With ground at 110, a kneeling knee at y 103 asks
  // for a front hem at 111 or lower and gets 108.5.
  const double floor = pose.ground - 1.5;
  // Drape lowers the front hem and draws it back a little, yet the corner stays at least 4.5 ahead
  // of the waist's front edge.
  Pt hemFront{std::max(front.knee.x + 5.0 - pose.coatDrape * 0.3, wf.x + 4.5),
              std::min(front.knee.y + 8.0 + pose.coatDrape, floor)};
  // coatTrail and coatLift apply after the limits, so the tail can swing out and rise even when
  // its height was held at the floor.
  Pt hemBack{std::min(back.knee.x - 6.0, wb.x - 5.0) - pose.coatTrail,
             std::min(back.knee.y + 8.5, floor) - pose.coatLift};
  // The front edge drapes over the front knee (it matters when the knee is
  // raised: running, kneeling).
  const Pt kneeTop = front.knee + Pt{2.5, -6.0};
  // This is a control point that the hem is pulled toward without reaching it. Between two level
  // corners the edge sags about 1.7.
  const Pt hemMid = Lerp(hemFront, hemBack, 0.5) + Pt{0, 2.0};
  cairo_new_path(cr);
  // The outline runs from the back of the waist down to the tail, forward along the hem, up over
  // the front knee and back to the waist, which the close joins.
  MoveTo(cr, wb);
  CurveTo(cr, wb + Pt{-3.0, 6.0}, hemBack + Pt{1.0, -10.0}, hemBack);
  CurveTo(cr, Lerp(hemBack, hemMid, 0.6) + Pt{0, 1.0}, hemMid, Lerp(hemMid, hemFront, 0.5));
  CurveTo(cr, Lerp(hemMid, hemFront, 0.8) + Pt{0, 0.5}, hemFront, hemFront);
  CurveTo(cr, hemFront + Pt{0.5, -4.0}, kneeTop + Pt{1.5, 3.0}, kneeTop);
  CurveTo(cr, kneeTop + Pt{-3.0, -2.0}, wf + Pt{3.0, 5.0}, wf);
  cairo_close_path(cr);
  FillShaded(cr, coat, hemFront + Pt{0, -8}, hemBack + Pt{0, -8});
  // Folds falling from the waist toward each knee let the stride read
  // through the coat; the front edge catches the light.
  for (const Leg* leg : {&back, &front}) {
    const Pt from = Lerp(waist, leg->knee, 0.25);
    // Each fold aims at its own part of the hem, 0.7 of the way forward for the front leg and 0.3
    // for the back, so the two do not meet.
    const Pt to = Lerp(leg->knee, Lerp(hemBack, hemFront, leg == &front ? 0.7 : 0.3), 0.55);
    Stroke(cr, from, to, kCoatFold, 1.0, 0.55);
  }
  Stroke(cr, kneeTop + Pt{-1.2, 0.5}, hemFront + Pt{-1.5, -1.5}, kCoatSheen, 0.9, 0.55);
}

// Running: the open coat's back panel streams out behind the legs, and its
// near side covers only the hip.
void DrawFlyingCoat(cairo_t* cr, const HeroPose& pose, const Tone& coat) {
  // Unlike the hanging skirt, this hem is set from the pelvis and the ground alone, so swinging
  // knees do not shake it.
  const Pt up = Normalised(pose.neck - pose.pelvis);
  const Pt forward{-up.y, up.x};
  const Pt waist = pose.pelvis + up * 5.0;
  const Pt wf = waist + forward * 6.0, wb = waist - forward * 8.5;
  // The front corner takes only 0.3 of the lift: a coatLift of 10 raises the tail by 10 and this
  // corner by 3, which tilts the panel.
  const Pt hemFront{pose.pelvis.x + 4.0, pose.ground - 32.0 - pose.coatLift * 0.3};
  const Pt hemBack{pose.pelvis.x - 20.0 - pose.coatTrail, pose.ground - 34.0 - pose.coatLift};
  const Pt hemMid = Lerp(hemFront, hemBack, 0.45) + Pt{0, 4.0};
  cairo_new_path(cr);
  MoveTo(cr, wb);
  CurveTo(cr, wb + Pt{-5.0, 6.0}, hemBack + Pt{4.0, -12.0}, hemBack);
  CurveTo(cr, Lerp(hemBack, hemMid, 0.5) + Pt{0, 3.0}, hemMid, Lerp(hemMid, hemFront, 0.5));
  CurveTo(cr, Lerp(hemMid, hemFront, 0.8), hemFront, hemFront);
  CurveTo(cr, hemFront + Pt{1.0, -8.0}, wf + Pt{1.0, 6.0}, wf);
  cairo_close_path(cr);
  // Slightly darkened, because this panel lies behind both legs.
  FillShaded(cr, Far(coat, 0.15), hemFront + Pt{0, -10}, hemBack + Pt{0, 4});
  // Lining folds running out to the tail.
  for (double t : {0.3, 0.6}) {
    const Pt from = Lerp(wb, wf, t);
    Stroke(cr, from + up * -3.0, Lerp(hemBack, hemFront, t * 0.8) + Pt{0, 1}, kCoatFold, 1.0, 0.6);
  }
}

// Ends 45 percent down the near thigh and so swings with it. Widths of 17.0 and 13.5 exceed the
// trouser's 12.0, so the top of the leg stays covered.
void DrawHipPanel(cairo_t* cr, const HeroPose& pose, const Tone& coat) {
  const Leg& leg = pose.nearLeg;
  const Pt up = Normalised(pose.neck - pose.pelvis);
  const Pt pts[] = {pose.pelvis + up * 3.0, Lerp(leg.hip, leg.knee, 0.45)};
  const double widths[] = {17.0, 13.5};
  ShadedLimb(cr, coat, pts, widths, 2);
  Stroke(cr, pts[0] + Pt{-3, 4}, pts[1] + Pt{-4, 2}, kCoatFold, 0.9, 0.6);
}

// Must follow the legs, whose tops it hides, and precede the head, whose neck covers part of the
// shirt and collar.
void DrawTorso(cairo_t* cr, const HeroPose& pose, const Tone& coat) {
  const Pt up = Normalised(pose.neck - pose.pelvis);
  const Pt forward{-up.y, up.x};
  const Pt pts[] = {pose.neck + up * -1.0, Lerp(pose.neck, pose.pelvis, 0.5),
                    pose.pelvis + up * 4.0};
  const double widths[] = {20.0, 18.0, 16.0};
  ShadedLimb(cr, coat, pts, widths, 3);
  // Shirt showing at the open collar, the lapel, the belt and its buckle.
  cairo_new_path(cr);
  // Offsets along forward and up keep the shirt opening on the chest side at any lean.
  MoveTo(cr, pose.neck + forward * 2.0 + up * 1.0);
  LineTo(cr, pose.neck + forward * 6.5);
  LineTo(cr, pose.neck + forward * 5.0 - up * 7.0);
  cairo_close_path(cr);
  SetRgb(cr, kShirt);
  cairo_fill(cr);
  Stroke(cr, pose.neck + forward * 6.8 - up * 0.5, pose.neck + forward * 4.6 - up * 13.0,
         kCoatSheen, 1.1, 0.8);
  Stroke(cr, pose.neck + forward * 5.0 - up * 7.0, pose.neck + forward * 4.8 - up * 14.0,
         kCoatFold, 0.8, 0.7);
  // Coat collar standing up behind the neck.
  cairo_new_path(cr);
  MoveTo(cr, pose.neck - forward * 5.5 + up * 6.5);
  LineTo(cr, pose.neck - forward * 7.0 - up * 2.0);
  LineTo(cr, pose.neck + forward * 2.0 - up * 1.5);
  LineTo(cr, pose.neck - forward * 1.0 + up * 4.5);
  cairo_close_path(cr);
  FillShaded(cr, coat, pose.neck + up * 6.0, pose.neck - up * 2.0, 0.9);
}

void DrawBelt(cairo_t* cr, const HeroPose& pose) {
  const Pt up = Normalised(pose.neck - pose.pelvis);
  const Pt forward{-up.y, up.x};
  // The belt covers 5.1 to 7.9 above the pelvis, right along the skirt's waist edge at 5.0; move
  // the two together.
  const Pt belt = pose.pelvis + up * 6.5;
  Stroke(cr, belt - forward * 8.2, belt + forward * 8.2, 0x080D1F, 2.8);
  Stroke(cr, belt - forward * 7.5 + up * 0.9, belt + forward * 7.5 + up * 0.9, 0x2B3D6A, 0.6, 0.8);
  cairo_new_path(cr);
  // The buckle follows the belt forward but stays square to the picture.
  cairo_rectangle(cr, belt.x + forward.x * 5.0 - 1.5, belt.y - 1.7, 3.0, 3.4);
  SetRgb(cr, 0x9AA0AA);
  cairo_fill(cr);
}

// The rounded top of the near sleeve over the torso.
void DrawShoulder(cairo_t* cr, const Arm& arm, const Tone& coat) {
  // Filled with line width 0, since a full outline would draw a ring across the sleeve.
  cairo_new_path(cr);
  cairo_arc(cr, arm.shoulder.x, arm.shoulder.y + 0.8, 4.6, 0, 2 * M_PI);
  FillShaded(cr, coat, arm.shoulder + Pt{2, -4}, arm.shoulder + Pt{-3, 5}, 0);
  cairo_new_path(cr);
  // Only the upper arc is outlined. With y downward 1.5 pi points up, so 1.1 to 1.9 pi spans the
  // top and leaves the lower edge to merge into the sleeve.
  cairo_arc(cr, arm.shoulder.x, arm.shoulder.y + 0.8, 4.6, M_PI * 1.1, M_PI * 1.9);
  SetRgb(cr, coat.line);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
}

// The neck is painted in picture coordinates before the head's frame is set up, so a tilted head
// turns above a neck that stays put.
void DrawHead(cairo_t* cr, const HeroPose& pose) {
  // Neck first, under the jaw.
  const Pt neckTop = pose.head + Pt{-0.8, 6.0};
  const Pt pts[] = {pose.neck + Pt{0.5, 1.0}, neckTop};
  const double widths[] = {6.2, 5.6};
  ShadedLimb(cr, kSkin, pts, widths, 2, 0.8);
  cairo_save(cr);
  cairo_translate(cr, pose.head.x, pose.head.y);
  // Only part of the tilt reaches the drawing: a headTilt of 0.5 turns the head by 0.3 radians.
  cairo_rotate(cr, pose.headTilt * 0.6);
  // Hair behind the head.
  cairo_new_path(cr);
  cairo_move_to(cr, -7.6, -2.5);
  cairo_curve_to(cr, -9.0, 2.0, -7.8, 6.0, -5.6, 7.2);
  cairo_line_to(cr, -3.0, 5.0);
  cairo_line_to(cr, -3.0, -2.0);
  cairo_close_path(cr);
  FillShaded(cr, kHair, {-4, -3}, {-7, 7}, 0.9);
  // Face: a skull with jaw and chin toward +x, and a small nose.
  cairo_new_path(cr);
  cairo_move_to(cr, -6.6, -1.0);
  cairo_curve_to(cr, -6.8, -7.5, 5.5, -10.0, 6.6, -3.0);
  cairo_line_to(cr, 6.9, -1.2);
  cairo_line_to(cr, 8.6, 1.6);
  cairo_line_to(cr, 6.8, 2.4);
  cairo_line_to(cr, 6.7, 4.6);
  cairo_curve_to(cr, 6.4, 7.6, 4.0, 8.8, 1.6, 8.4);
  cairo_curve_to(cr, -1.6, 7.8, -5.0, 5.2, -6.6, -1.0);
  cairo_close_path(cr);
  FillShaded(cr, kSkin, {6, -5}, {-5, 6}, 0.9);
  // Ear, eye, brow, mouth.
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, -1.8, 0.8);
  // The scale turns a unit circle into the ear's ellipse. It is undone before filling, so that the
  // outline keeps an even width and the gradient points are in head coordinates.
  cairo_scale(cr, 1.5, 2.3);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  FillShaded(cr, kSkin, {-2, -1}, {-1, 3}, 0.7);
  cairo_new_path(cr);
  cairo_arc(cr, 4.3, -0.9, 0.95, 0, 2 * M_PI);
  SetRgb(cr, 0x1A1410);
  cairo_fill(cr);
  Stroke(cr, {2.6, -3.0}, {5.9, -3.1}, kHair.line, 1.0);
  Stroke(cr, {4.4, 5.1}, {6.1, 4.9}, 0x7A3E32, 0.8, 0.8);
  Stroke(cr, {0.5, 4.0}, {3.5, 7.2}, kSkin.dark, 0.8, 0.45);
  // Hair on top, swept back, with a fringe lifting over the brow.
  cairo_new_path(cr);
  // Comes after the face to cover the top of the skull: the hair peaks near y -11.8, the skull
  // near -7.2.
  cairo_move_to(cr, 6.4, -3.6);
  cairo_curve_to(cr, 8.6, -6.0, 8.4, -8.4, 6.6, -9.0);
  cairo_curve_to(cr, 3.0, -13.6, -5.4, -12.4, -8.0, -6.0);
  cairo_curve_to(cr, -9.2, -3.0, -8.8, 1.0, -7.6, 3.0);
  cairo_line_to(cr, -6.4, 1.0);
  cairo_line_to(cr, -4.4, 0.6);
  cairo_curve_to(cr, -3.8, -2.0, -1.6, -3.6, 0.4, -3.8);
  cairo_curve_to(cr, 2.4, -4.0, 3.6, -5.6, 4.4, -6.2);
  cairo_curve_to(cr, 4.6, -4.6, 5.4, -3.8, 6.4, -3.6);
  cairo_close_path(cr);
  FillShaded(cr, kHair, {3, -11}, {-6, 2}, 0.9);
  Stroke(cr, {5.6, -8.4}, {-2.6, -9.6}, kHair.light, 0.9, 0.85);
  Stroke(cr, {2.0, -6.2}, {-5.6, -4.4}, kHair.dark, 0.7, 0.7);
  Stroke(cr, {-1.0, -10.4}, {-7.0, -6.0}, kHair.light, 0.6, 0.6);
  Stroke(cr, {-3.4, -7.4}, {-7.6, -1.0}, kHair.dark, 0.6, 0.6);
  cairo_restore(cr);
}

}  // namespace

// The order of calls is the only depth there is. The near arm comes after the torso and head so
// that the sleeve and pistol cross in front of them, and the shoulder cap then hides the top of
// the sleeve.
void DrawHero(cairo_t* cr, const HeroPose& pose) {
  const Tone farCoat = Far(kCoat), farSkin = Far(kSkin, 0.25);
  DrawArm(cr, pose.farArm, farCoat, farSkin, false, pose.gunDir);
  // The flying panel belongs behind the legs, so it is painted before them; its counterpart, the
  // hip panel, or else the full skirt, waits until the torso is done.
  if (pose.coatFlying) DrawFlyingCoat(cr, pose, kCoat);
  DrawLeg(cr, pose.farLeg, Far(kTrousers), Far(kShoes, 0.2));
  DrawLeg(cr, pose.nearLeg, kTrousers, kShoes);
  DrawTorso(cr, pose, kCoat);
  if (pose.coatFlying) {
    DrawHipPanel(cr, pose, kCoat);
  } else {
    DrawCoatSkirt(cr, pose, kCoat);
  }
  DrawBelt(cr, pose);
  DrawHead(cr, pose);
  DrawArm(cr, pose.nearArm, kCoat, kSkin, true, pose.gunDir);
  DrawShoulder(cr, pose.nearArm, kCoat);
}

}  // namespace assets::hero
