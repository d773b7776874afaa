/*
 * Paints one picture of a rifle-carrying guard as layered, shaded cairo shapes. DrawGunman gets a
 * skeleton in picture coordinates from PoseFor and passes its points to the part painters, which
 * share nothing but the context and the constants below. The muzzle point is the fixed input: the
 * rifle hangs from it and the hands hang from the rifle. Knees come with the pose, while elbows
 * are solved during painting. Depth is painting order alone, from the far arm to the near arm and
 * its shoulder plate.
 */
#include "tools/assets/art/characters/gunman.h"

#include <cmath>

#include "tools/assets/art/characters/enemy_layout.h"
#include "tools/assets/art/characters/figure_paint.h"

namespace assets::enemy {

using figure::FillShaded;
using figure::Lerp;
using figure::Normalised;
using figure::Pt;
using figure::ShadedLimb;
using figure::SolveJoint;
using figure::Stroke;
using figure::Tone;

namespace {

// Fields run light, base, dark, line. Armour and suit share one outline colour, so the lighter
// armour shades are what set plates apart from cloth.
constexpr Tone kArmour{0x5A6272, 0x262B33, 0x121418, 0x040506};
constexpr Tone kSuit{0x3A3F48, 0x1C1F24, 0x0E1013, 0x040506};
constexpr Tone kRifle{0x7D848F, 0x33373E, 0x181A1E, 0x050607};
constexpr uint32_t kVisor = 0xFF3A2A, kVisorGlow = 0xFFB0A0;
// A flat boot's sole lies 4.0 below its ankle, so grounded ankles sit at kGround - 4 = 105.5.
constexpr double kGround = 109.5;
// Thigh and shin reach 46 together. Standing, hip (23, 63) to ankle (32, 105.5) is about 43.4,
// which leaves a slight bend at the knee.
constexpr double kThigh = 24, kShin = 22, kUpperArm = 16, kForearm = 15;

// Points are in picture coordinates with y downward, pitches in radians. PoseFor leaves nearPitch
// at 0, so the near boot is always flat.
struct GunmanPose {
  Pt pelvis, neck, head;
  Pt nearKnee, nearAnkle, farKnee, farAnkle;
  double nearPitch = 0, farPitch = 0;
  Pt stock, muzzle;     // rifle butt and muzzle tip
  Pt nearHand, farHand;  // on the grip and under the fore-end
};

// picture indexes both muzzle tables before any branch, so it must be 0, 1 or 2.
GunmanPose PoseFor(int picture) {
  GunmanPose p;
  const Pt muzzle{kGunmanMuzzleX[picture], kGunmanMuzzleY[picture]};
  p.muzzle = muzzle;
  if (picture == 2) {  // kneeling, rifle shouldered low
    p.pelvis = {20, 81};
    p.neck = {24, 47};
    p.head = {26, 37};
    p.nearAnkle = {35, kGround - 4};
    // The hip offset of 1 must match the one DrawGunman passes to DrawLeg, or the drawn thigh no
    // longer has length kThigh.
    p.nearKnee = SolveJoint(p.pelvis + Pt{1, 0}, p.nearAnkle, kThigh, kShin, +1);
    // This knee rests on the ground and is placed by hand, not solved: moving the pelvis stretches
    // the far thigh (now about 24.7) instead of bending the leg.
    p.farKnee = {22, kGround - 4};
    p.farAnkle = {4, kGround - 6};
    // Positive pitch turns the toe downward; 1.2 is about 69 degrees, so the trailing boot stands
    // on its toe.
    p.farPitch = 1.2;
    p.stock = {muzzle.x - 36, muzzle.y + 2.0};
  } else {
    p.pelvis = {22, 63};
    p.neck = {23, 27};
    p.head = {25, 16};
    p.nearAnkle = {32, kGround - 4};
    p.farAnkle = {12, kGround - 4};
    p.nearKnee = SolveJoint(p.pelvis + Pt{1, 0}, p.nearAnkle, kThigh, kShin, +1);
    p.farKnee = SolveJoint(p.pelvis + Pt{-1, 0}, p.farAnkle, kThigh, kShin, +1);
    p.farPitch = 0.1;
    // Shouldered: the butt at the shoulder; from the hip: under the arm.
    p.stock = picture == 0 ? Pt{muzzle.x - 35, muzzle.y + 2.5} : Pt{muzzle.x - 38, muzzle.y + 4};
    // The comma joins both assignments under the if, so neck and head shift together for the hip
    // shot only.
    if (picture == 1) p.neck = p.neck + Pt{-1, 0}, p.head = p.head + Pt{-1, 1};
  }
  // In picture 0 the butt is 35 behind and 2.5 below the muzzle, so dir is about (0.998, -0.071)
  // and below about (0.071, 0.998), pointing down the screen.
  const Pt dir = Normalised(p.muzzle - p.stock);
  const Pt below{-dir.y, dir.x};
  p.nearHand = p.stock + dir * 11 + below * 3.5;
  p.farHand = p.stock + dir * 24 + below * 2.0;
  return p;
}

// Works in a frame with the ankle at the origin and the toe toward +x; pitch therefore swings the
// whole boot about the ankle.
void DrawBoot(cairo_t* cr, Pt ankle, double pitch, const Tone& tone) {
  cairo_save(cr);
  cairo_translate(cr, ankle.x, ankle.y);
  cairo_rotate(cr, pitch);
  cairo_new_path(cr);
  cairo_move_to(cr, -3.5, -4.0);
  cairo_line_to(cr, -3.8, 4.0);
  cairo_line_to(cr, 8.5, 4.0);
  cairo_curve_to(cr, 9.6, 3.2, 9.4, 1.0, 7.6, 0.5);
  cairo_line_to(cr, 2.5, -1.5);
  cairo_line_to(cr, 2.8, -4.0);
  cairo_close_path(cr);
  FillShaded(cr, tone, {2, -4}, {2, 4});
  // Centred at 3.4 and 1.2 wide, the sole line ends at 4.0, flush with the boot's bottom edge.
  Stroke(cr, {-3.5, 3.4}, {8.6, 3.4}, 0x020203, 1.2);
  cairo_restore(cr);
}

// Plates go on after the suit and the boot after the shin plate, so each layer hides the ends of
// the one beneath.
void DrawLeg(cairo_t* cr, Pt hip, Pt knee, Pt ankle, double pitch, const Tone& suit,
             const Tone& armour) {
  const Pt pts[] = {hip, knee, ankle};
  const double widths[] = {10.0, 7.5, 6.5};
  ShadedLimb(cr, suit, pts, widths, 3);
  // Thigh plate and knee guard.
  const Pt thighPts[] = {Lerp(hip, knee, 0.2), Lerp(hip, knee, 0.75)};
  const double thighWidths[] = {8.5, 7.0};
  ShadedLimb(cr, armour, thighPts, thighWidths, 2, 0.8);
  cairo_new_path(cr);
  cairo_arc(cr, knee.x + 0.8, knee.y, 3.6, 0, 2 * M_PI);
  FillShaded(cr, armour, knee + Pt{1, -3}, knee + Pt{-1, 3}, 0.8);
  const Pt shinPts[] = {Lerp(knee, ankle, 0.25), Lerp(knee, ankle, 0.95)};
  const double shinWidths[] = {7.0, 6.6};
  ShadedLimb(cr, armour, shinPts, shinWidths, 2, 0.8);
  DrawBoot(cr, ankle, pitch, armour);
}

// The elbow is solved here from the two ends, so a pose only has to place the hand. Shoulder to
// hand should stay within 31, the sum of both bones.
void DrawArm(cairo_t* cr, Pt shoulder, Pt hand, const Tone& suit, const Tone& armour) {
  const Pt elbow = SolveJoint(shoulder, hand, kUpperArm, kForearm, -1);
  const Pt pts[] = {shoulder, elbow, hand};
  const double widths[] = {7.5, 6.0, 5.5};
  ShadedLimb(cr, suit, pts, widths, 3);
  const Pt guardPts[] = {Lerp(elbow, hand, 0.15), Lerp(elbow, hand, 0.75)};
  const double guardWidths[] = {6.2, 5.6};
  ShadedLimb(cr, armour, guardPts, guardWidths, 2, 0.8);
  cairo_new_path(cr);
  cairo_arc(cr, hand.x, hand.y, 2.7, 0, 2 * M_PI);
  FillShaded(cr, suit, hand + Pt{-1, -2}, hand + Pt{1, 2}, 0.8);
}

void DrawRifle(cairo_t* cr, Pt stock, Pt muzzle) {
  const Pt d = muzzle - stock;
  const double length = figure::Length(d);
  cairo_save(cr);
  cairo_translate(cr, stock.x, stock.y);
  cairo_rotate(cr, std::atan2(d.y, d.x));
  // Local frame: x along the rifle from the butt; the barrel lies on the
  // axis, so its tip is exactly the muzzle point.
  cairo_new_path(cr);
  cairo_move_to(cr, 0, -1.0);
  cairo_line_to(cr, 9, -2.5);
  cairo_line_to(cr, 9, 2.0);
  cairo_line_to(cr, 0, 4.5);
  cairo_close_path(cr);
  FillShaded(cr, kRifle, {4, -3}, {4, 4.5});
  cairo_new_path(cr);
  // Starts at 8.5, half a unit inside the stock, to hide the join.
  cairo_rectangle(cr, 8.5, -3.0, length * 0.45, 5.0);
  FillShaded(cr, kRifle, {12, -3}, {12, 2});
  // Magazine and grip under the receiver.
  cairo_new_path(cr);
  cairo_move_to(cr, 15.5, 2.0);
  cairo_line_to(cr, 19.5, 2.0);
  cairo_line_to(cr, 20.5, 8.5);
  cairo_line_to(cr, 16.5, 8.0);
  cairo_close_path(cr);
  FillShaded(cr, kRifle, {16, 2}, {20, 8});
  cairo_new_path(cr);
  // Begins where the receiver stops and ends at exactly length, since 8.5 + 0.45 length + 0.55
  // length - 8.5 = length. For a length of 35.1 it runs from 24.3 to 35.1; keep the three terms in
  // step.
  cairo_rectangle(cr, 8.5 + length * 0.45, -1.5, length * 0.55 - 8.5, 3.0);
  FillShaded(cr, kRifle, {30, -1.5}, {30, 1.5}, 0.8);
  // Fore-end and the muzzle's flash hider.
  cairo_new_path(cr);
  cairo_rectangle(cr, length * 0.5, -2.2, length * 0.25, 4.0);
  FillShaded(cr, kRifle, {30, -2.2}, {30, 1.8}, 0.8);
  cairo_new_path(cr);
  cairo_rectangle(cr, length - 3.0, -2.0, 3.0, 4.0);
  FillShaded(cr, kRifle, {length - 2, -2}, {length - 2, 2}, 0.7);
  Stroke(cr, {10, -2.3}, {length * 0.45 + 7, -2.3}, kRifle.light, 0.7, 0.9);
  // Sight on top.
  Stroke(cr, {13, -3.0}, {13, -5.0}, kRifle.base, 1.4);
  cairo_restore(cr);
}

// Everything is relative to the head point, so a pose moves the helmet without touching these
// shapes.
void DrawHelmet(cairo_t* cr, Pt head) {
  cairo_save(cr);
  cairo_translate(cr, head.x, head.y);
  // Neck seal, then the helmet shell with a red-lit visor slit at the front.
  cairo_new_path(cr);
  cairo_rectangle(cr, -3.5, 4.0, 7.0, 6.0);
  FillShaded(cr, kSuit, {0, 4}, {0, 10}, 0.8);
  cairo_new_path(cr);
  cairo_move_to(cr, -7.0, 3.0);
  cairo_curve_to(cr, -8.0, -6.0, -2.0, -10.0, 2.0, -9.6);
  cairo_curve_to(cr, 6.5, -9.0, 8.0, -4.0, 7.8, 0.0);
  cairo_line_to(cr, 7.0, 5.5);
  cairo_line_to(cr, 2.0, 7.5);
  cairo_line_to(cr, -5.5, 6.5);
  cairo_close_path(cr);
  FillShaded(cr, kArmour, {3, -9}, {-5, 6});
  // Visor: glow first, then the lit slit and its hot centre.
  cairo_new_path(cr);
  cairo_move_to(cr, 1.0, -2.6);
  cairo_line_to(cr, 8.0, -2.2);
  cairo_line_to(cr, 7.8, 0.8);
  cairo_line_to(cr, 1.0, 0.6);
  cairo_close_path(cr);
  SetRgb(cr, kVisor);
  // Preserving the path lets the dark edge below be stroked round the same slit.
  cairo_fill_preserve(cr);
  SetRgb(cr, 0x300806);
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
  Stroke(cr, {3.0, -1.0}, {7.2, -0.9}, kVisorGlow, 0.9);
  // Ridge and the ear plate.
  Stroke(cr, {-5.5, -5.0}, {3.5, -8.6}, kArmour.light, 0.8, 0.8);
  cairo_new_path(cr);
  cairo_arc(cr, -2.0, 1.0, 2.4, 0, 2 * M_PI);
  FillShaded(cr, kArmour, {-3, -1}, {-1, 3}, 0.7);
  cairo_restore(cr);
}

// Most points are built from up and forward, a frame that leans with the spine. Kneeling, pelvis
// (20, 81) to neck (24, 47) tilts the plate and belt about 7 degrees forward.
void DrawBody(cairo_t* cr, const GunmanPose& p) {
  const Pt up = Normalised(p.neck - p.pelvis);
  const Pt forward{-up.y, up.x};
  // Suit torso, then the chest plate, belt with pouches, and shoulder plate.
  const Pt torso[] = {p.neck, Lerp(p.neck, p.pelvis, 0.5), p.pelvis};
  const double widths[] = {15.0, 13.5, 13.0};
  ShadedLimb(cr, kSuit, torso, widths, 3);
  cairo_new_path(cr);
  // Corners go round the plate: back top, front top, front bottom, back bottom. Swapping two would
  // cross its edges.
  const Pt c0 = p.neck + up * -2.0 - forward * 6.5, c1 = p.neck + up * -1.5 + forward * 7.5;
  const Pt c2 = Lerp(p.neck, p.pelvis, 0.62) + forward * 7.5;
  const Pt c3 = Lerp(p.neck, p.pelvis, 0.62) - forward * 6.0;
  cairo_move_to(cr, c0.x, c0.y);
  cairo_line_to(cr, c1.x, c1.y);
  cairo_line_to(cr, c2.x, c2.y);
  cairo_line_to(cr, c3.x, c3.y);
  cairo_close_path(cr);
  FillShaded(cr, kArmour, c1, c3);
  Stroke(cr, Lerp(c0, c1, 0.5) + up * -3.0, Lerp(c3, c2, 0.5) + up * 2.0, kArmour.dark, 0.8, 0.8);
  Stroke(cr, c1 + Pt{-1.0, 1.5}, c2 + Pt{-1.0, -1.5}, kArmour.light, 0.8, 0.7);
  const Pt belt = p.pelvis + up * 3.0;
  Stroke(cr, belt - forward * 6.5, belt + forward * 6.5, 0x0A0B0D, 3.0);
  cairo_new_path(cr);
  // The pouch is square to the picture and does not tilt with the belt.
  cairo_rectangle(cr, belt.x - 6.0, belt.y - 1.5, 3.5, 4.5);
  FillShaded(cr, kArmour, {belt.x - 5, belt.y - 2}, {belt.x - 4, belt.y + 3}, 0.7);
}

// The control points sit 4.5 and 5.0 above the shoulder, but the curve itself peaks only about
// 2.75 above it.
void DrawShoulderPlate(cairo_t* cr, Pt shoulder) {
  cairo_new_path(cr);
  cairo_move_to(cr, shoulder.x - 5.5, shoulder.y + 3.5);
  cairo_curve_to(cr, shoulder.x - 6.0, shoulder.y - 4.5, shoulder.x + 5.5, shoulder.y - 5.0,
                 shoulder.x + 6.0, shoulder.y + 3.0);
  cairo_close_path(cr);
  FillShaded(cr, kArmour, shoulder + Pt{1, -4}, shoulder + Pt{-1, 4});
}

}  // namespace

void DrawGunman(cairo_t* cr, int picture) {
  const GunmanPose p = PoseFor(picture);
  const Tone farSuit = figure::Far(kSuit, 0.2), farArmour = figure::Far(kArmour, 0.3);
  const Pt nearShoulder = p.neck + Pt{1.0, 3.5}, farShoulder = p.neck + Pt{-2.0, 3.0};
  // The far arm comes first so that the torso covers its shoulder and the rifle its hand; the near
  // arm follows the rifle so that its hand closes over the grip.
  DrawArm(cr, farShoulder, p.farHand, farSuit, farArmour);
  DrawLeg(cr, p.pelvis + Pt{-1, 0}, p.farKnee, p.farAnkle, p.farPitch, farSuit, farArmour);
  DrawLeg(cr, p.pelvis + Pt{1, 0}, p.nearKnee, p.nearAnkle, p.nearPitch, kSuit, kArmour);
  DrawBody(cr, p);
  DrawHelmet(cr, p.head);
  DrawRifle(cr, p.stock, p.muzzle);
  DrawArm(cr, nearShoulder, p.nearHand, kSuit, kArmour);
  DrawShoulderPlate(cr, nearShoulder);
}

}  // namespace assets::enemy
