// The enemies of the combat scenes, one step of a frame each: the gunman at
// a side of the screen, the floor runner, the grabber, and their explosions.
#pragma once

#include "engine/display/window.h"
#include "game/stage/combat_state.h"

// Hits of the hero's standing shot that stop a gunman.
inline constexpr int32_t kGunmanEnergy = 10;
// Energy a floor runner takes when it reaches the hero.
inline constexpr int32_t kRunnerDamage = 20;

// Spawns, animates, draws and fires the gunman, and takes the hero's hits.
void GunmanStep(WindowHandle window, const CombatParams& params);
// Runs the floor runner across the floor; a crouching shot stops it.
void RunnerStep(WindowHandle window, const CombatParams& params);
// Crawls the grabber in, holds a standing hero; a standing shot stops it.
// mayStart: whether a new one may come this frame (scene 7: the fight is on
// and the system intact).
void GrabberStep(WindowHandle window, const CombatParams& params, bool mayStart = true);
// The explosions that are on, in the order gunman, runner, grabber.
void ExplosionStep(bool gunman, bool runner, bool grabber);
