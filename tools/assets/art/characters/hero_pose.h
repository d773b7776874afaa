// The hero's poses as joint positions inside one 80 x 140 cell, facing right
// (left-facing frames are the same poses drawn mirrored).
#pragma once

#include "tools/assets/art/characters/figure_paint.h"

namespace assets::hero {

using figure::Pt;
using figure::SolveJoint;

struct Leg {
  Pt hip, knee, ankle;
  double footPitch = 0;  // radians; positive turns the toes down (heel up)
};

struct Arm {
  Pt shoulder, elbow, hand;
};

struct HeroPose {
  double ground = 135;  // cell row the soles stand on
  Pt pelvis;            // centre of the hips
  Pt neck;              // base of the neck, between the shoulders
  Pt head;              // centre of the head
  double headTilt = 0;  // radians, positive nods forward
  Leg nearLeg, farLeg;
  Arm nearArm, farArm;
  Pt gunDir{0.35, 0.94};  // where the pistol in the near hand points
  double coatTrail = 0;   // how far the hem flies back (motion)
  double coatLift = 0;    // how far the back of the hem rises
  double coatDrape = 0;   // how far the front falls below a raised knee
  bool coatFlying = false;  // running: the open coat streams out behind the legs
};

// Limb lengths the poses are built with.
inline constexpr double kThigh = 30, kShin = 28, kAnkleHeight = 4;
inline constexpr double kUpperArm = 21, kForearm = 19;
// The pistol's muzzle, in the hand's frame: along the barrel and below it.
inline constexpr double kMuzzleAlong = 9.5, kMuzzleBelow = -2.0;

// Walking and running cycles: frame 0..14 of a 15-frame loop.
HeroPose WalkPose(int frame, double ground);
HeroPose RunPose(int frame, double ground);
HeroPose StandPose(double ground);
HeroPose CrouchPose(double ground);
// Firing with the muzzle's centre at the given cell point.
HeroPose FireStandPose(double ground, Pt muzzle);
HeroPose FireCrouchPose(double ground, Pt muzzle);


}  // namespace assets::hero
