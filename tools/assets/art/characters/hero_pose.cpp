#include "tools/assets/art/characters/hero_pose.h"

#include <algorithm>
#include <cmath>

namespace assets::hero {

using figure::FromDown;
using figure::Length;
using figure::Normalised;

namespace {

constexpr int kCycleFrames = 15;

// One key of a foot's path over the cycle, relative to the pelvis: how far
// forward the ankle is, how high it is lifted above its resting height, and
// the foot's pitch.
struct FootKey {
  double forward, lift, pitch;
};

// Catmull-Rom through cyclic keys spaced evenly over phase 0..1.
FootKey SampleCycle(const FootKey* keys, int count, double phase) {
  phase -= std::floor(phase);
  const double pos = phase * count;
  const int i = static_cast<int>(pos);
  const double t = pos - i;
  auto at = [&](int k) { return keys[((k % count) + count) % count]; };
  const FootKey p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
  auto cr = [t](double a, double b, double c, double d) {
    return 0.5 * ((2 * b) + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t * t +
                  (-a + 3 * b - 3 * c + d) * t * t * t);
  };
  return {cr(p0.forward, p1.forward, p2.forward, p3.forward),
          std::max(0.0, cr(p0.lift, p1.lift, p2.lift, p3.lift)),
          cr(p0.pitch, p1.pitch, p2.pitch, p3.pitch)};
}

// The near leg's path while walking; the far leg runs half a cycle behind.
constexpr FootKey kWalkKeys[] = {
    {21, 1.0, -0.30}, {12, 0, 0},    {3, 0, 0},      {-6, 0, 0},
    {-15, 1.5, 0.35}, {-17, 7, 0.85}, {-3, 10, 0.30}, {13, 5, -0.15},
};
constexpr FootKey kRunKeys[] = {
    {17, 1, -0.10},  {3, 0, 0},       {-13, 1, 0.45},   {-25, 11, 1.00},
    {-23, 28, 1.35}, {-3, 33, 0.90},  {18, 22, 0.10},   {25, 8, -0.20},
};

Leg PlaceLeg(Pt hip, const FootKey& key, double ground) {
  Leg leg;
  leg.hip = hip;
  // With the heel up the ankle rises by the foot's turn about the ball.
  const double heelRise = std::max(0.0, std::sin(key.pitch)) * 9;
  Pt ankle{hip.x + key.forward, ground - kAnkleHeight - key.lift - heelRise * 0.6};
  const Pt reach = ankle - hip;
  const double limit = kThigh + kShin - 0.6;
  if (Length(reach) > limit) ankle = hip + Normalised(reach) * limit;
  leg.ankle = ankle;
  leg.knee = SolveJoint(hip, ankle, kThigh, kShin, +1);
  leg.footPitch = key.pitch;
  return leg;
}

Arm PlaceArm(Pt shoulder, double swing, double elbowBend) {
  Arm arm;
  arm.shoulder = shoulder;
  arm.elbow = shoulder + FromDown(swing) * kUpperArm;
  arm.hand = arm.elbow + FromDown(swing + elbowBend) * kForearm;
  return arm;
}

Arm ReachArm(Pt shoulder, Pt hand) {
  Arm arm;
  arm.shoulder = shoulder;
  const Pt reach = hand - shoulder;
  const double limit = kUpperArm + kForearm - 0.5;
  arm.hand = Length(reach) > limit ? shoulder + Normalised(reach) * limit : hand;
  arm.elbow = SolveJoint(shoulder, arm.hand, kUpperArm, kForearm, -1);
  return arm;
}

// Neck and head above the pelvis for a torso leaning forward by lean.
void PlaceTorso(HeroPose& pose, double lean, double torsoLength) {
  pose.neck = pose.pelvis + Pt{std::sin(lean), -std::cos(lean)} * torsoLength;
  pose.head = pose.neck + Pt{std::sin(lean + pose.headTilt * 0.5) * 12 + 1.5,
                             -std::cos(lean + pose.headTilt * 0.5) * 12};
}

// A pistol held in the fist points along the forearm, turned a little
// forward at the wrist.
Pt GunAlongForearm(const Arm& arm, double wristTurn) {
  const Pt d = arm.hand - arm.elbow;
  return FromDown(std::atan2(d.x, d.y) + wristTurn);
}

Pt NearShoulder(const HeroPose& p) { return p.neck + Pt{1.5, 3.5}; }
Pt FarShoulder(const HeroPose& p) { return p.neck + Pt{-2.5, 3.0}; }

Pt HandForMuzzle(Pt muzzle, Pt dir) {
  const Pt below{-dir.y, dir.x};
  return muzzle - dir * kMuzzleAlong - below * kMuzzleBelow;
}

}  // namespace

HeroPose WalkPose(int frame, double ground) {
  const double p = static_cast<double>(frame) / kCycleFrames;
  HeroPose pose;
  pose.ground = ground;
  // The hips ride highest over the supporting foot, lowest as weight passes.
  const double hipHeight = 58.6 - 1.6 * std::cos(4 * M_PI * (p - 0.02));
  pose.pelvis = {37, ground - hipHeight};
  PlaceTorso(pose, 0.06, 36);
  const FootKey nearKey = SampleCycle(kWalkKeys, 8, p);
  const FootKey farKey = SampleCycle(kWalkKeys, 8, p + 0.5);
  pose.nearLeg = PlaceLeg(pose.pelvis + Pt{1.5, 0}, nearKey, ground);
  pose.farLeg = PlaceLeg(pose.pelvis + Pt{-1.5, 0}, farKey, ground);
  // Arms swing against the legs; the forward arm bends more at the elbow.
  const double swing = 0.42 * std::cos(2 * M_PI * (p + 0.03));
  pose.nearArm = PlaceArm(NearShoulder(pose), -swing, 0.25 + 0.35 * std::max(0.0, -swing));
  pose.farArm = PlaceArm(FarShoulder(pose), swing, 0.25 + 0.35 * std::max(0.0, swing));
  pose.gunDir = GunAlongForearm(pose.nearArm, 0.45);
  pose.coatTrail = 2.0 + 1.0 * std::sin(4 * M_PI * p);
  pose.coatLift = 0.5;
  return pose;
}

HeroPose RunPose(int frame, double ground) {
  const double p = static_cast<double>(frame) / kCycleFrames;
  HeroPose pose;
  pose.ground = ground;
  // Lowest in the middle of each stance, highest in the flight between.
  const double hipHeight = 56.5 - 2.5 * std::cos(4 * M_PI * (p - 0.07));
  pose.pelvis = {34, ground - hipHeight};
  pose.headTilt = -0.35;
  PlaceTorso(pose, 0.28, 35);
  const FootKey nearKey = SampleCycle(kRunKeys, 8, p);
  const FootKey farKey = SampleCycle(kRunKeys, 8, p + 0.5);
  pose.nearLeg = PlaceLeg(pose.pelvis + Pt{1.5, 0}, nearKey, ground);
  pose.farLeg = PlaceLeg(pose.pelvis + Pt{-1.5, 0}, farKey, ground);
  // Arms pump bent at the elbow, against the legs.
  const double swing = 0.75 * std::cos(2 * M_PI * (p + 0.04));
  pose.nearArm = PlaceArm(NearShoulder(pose), -swing, 1.35 - 0.2 * swing);
  pose.farArm = PlaceArm(FarShoulder(pose), swing, 1.35 + 0.2 * swing);
  pose.gunDir = GunAlongForearm(pose.nearArm, 0.35);
  // The coat's tail flies out behind and flaps with each stride.
  pose.coatFlying = true;
  pose.coatTrail = 4.0 + 2.5 * std::sin(4 * M_PI * p + 0.6);
  pose.coatLift = 6.0 + 3.0 * std::sin(4 * M_PI * p);
  return pose;
}

HeroPose StandPose(double ground) {
  HeroPose pose;
  pose.ground = ground;
  pose.pelvis = {37, ground - 60.5};
  PlaceTorso(pose, 0.02, 36.5);
  // Weight on the back foot, the front foot a step ahead; the pistol hand
  // hangs a little forward.
  pose.nearLeg = PlaceLeg(pose.pelvis + Pt{1.5, 0}, {9, 0, 0}, ground);
  pose.farLeg = PlaceLeg(pose.pelvis + Pt{-1.5, 0}, {-7, 0, 0}, ground);
  pose.nearArm = PlaceArm(NearShoulder(pose), 0.12, 0.55);
  pose.farArm = PlaceArm(FarShoulder(pose), -0.12, 0.25);
  pose.gunDir = GunAlongForearm(pose.nearArm, 0.5);
  pose.coatTrail = 1.0;
  return pose;
}

HeroPose CrouchPose(double ground) {
  HeroPose pose;
  pose.ground = ground;
  pose.pelvis = {33, ground - 33};
  pose.headTilt = 0.1;
  PlaceTorso(pose, 0.22, 35);
  // Near foot planted ahead, knee up; far knee on the floor, toes behind.
  pose.nearLeg = PlaceLeg(pose.pelvis + Pt{1.5, 0}, {17, 0, 0}, ground);
  Leg far;
  far.hip = pose.pelvis + Pt{-1.5, 0};
  far.knee = {pose.pelvis.x + 4, ground - 4};
  far.ankle = {far.knee.x - 23, ground - 11};
  far.footPitch = 1.2;
  pose.farLeg = far;
  // Pistol held ready, pointing forward and down over the knee.
  pose.nearArm = ReachArm(NearShoulder(pose), pose.neck + Pt{16, 24});
  pose.farArm = ReachArm(FarShoulder(pose), pose.neck + Pt{14, 26});
  pose.gunDir = Normalised({1.0, 0.55});
  pose.coatTrail = 7.0;
  pose.coatDrape = 11.0;
  return pose;
}

HeroPose FireStandPose(double ground, Pt muzzle) {
  HeroPose pose;
  pose.ground = ground;
  // Feet apart, the body upright and a little back, the arms straight out
  // to the pistol held up at eye level.
  pose.pelvis = {33.5, ground - 59.5};
  PlaceTorso(pose, -0.03, 36.5);
  pose.head = pose.head + Pt{1.5, 0.5};
  pose.nearLeg = PlaceLeg(pose.pelvis + Pt{1.5, 0}, {12, 0, 0}, ground);
  pose.farLeg = PlaceLeg(pose.pelvis + Pt{-1.5, 0}, {-11, 0, 0.1}, ground);
  pose.gunDir = {1, 0};
  const Pt hand = HandForMuzzle(muzzle, pose.gunDir);
  pose.nearArm = ReachArm(NearShoulder(pose) + Pt{0, -2.0}, hand);
  pose.farArm = ReachArm(FarShoulder(pose), hand + Pt{-1.0, 1.5});
  pose.coatTrail = 1.5;
  return pose;
}

HeroPose FireCrouchPose(double ground, Pt muzzle) {
  HeroPose pose = CrouchPose(ground);
  pose.headTilt = 0.05;
  pose.gunDir = {1, 0};
  const Pt hand = HandForMuzzle(muzzle, pose.gunDir);
  pose.nearArm = ReachArm(NearShoulder(pose), hand);
  pose.farArm = ReachArm(FarShoulder(pose), hand + Pt{-1.0, 1.5});
  return pose;
}

}  // namespace assets::hero
