// The fight with the system: its scripted lines, its energy and explosion,
// the laser sweep and the closing light that takes the hero away.
#pragma once

#include <cstdint>

#include "engine/display/window.h"

struct SystemFight {
  uint8_t intact = 1;
  uint8_t exploding = 0;
  int32_t energy = 2000;
  int32_t explosionFrames[3] = {0, 1, 2};
  int32_t scriptStep = 0;  // 0..20, then 30
  int32_t scriptTimer = 0;
  uint8_t lasersOn = 0;
  int32_t laserTimer = 0;  // 0..200
  int32_t alarm = 0;
  uint8_t lightPending = 1;
  int32_t lightCounter = 0;
  uint8_t heroShown = 1;
  uint8_t endingDue = 0;
};
// The running fight: one instance, set up anew at each start of the scene.
extern SystemFight systemFight;

// Energy a laser beam takes on a frame it crosses the hero.
inline constexpr int32_t kLaserDamage = 5;

// One frame of the laser sweep: seven beams 100 pixels apart, each costing
// the hero 5 energy while it crosses his body.
void LaserStep(WindowHandle window);
// Where the hero's next shot ends on the system, and the energy it takes.
void HitsOnSystem();
// The bright column over the hero, columns heroX to heroX + 79 kept on the
// screen, rows 0 to 429.
void DrawClosingLight(WindowHandle window, int32_t heroX);
