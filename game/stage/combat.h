// The hero's side of a combat frame: scenery from the scroll values, drawing
// and controlling the hero, his shot, the energy bar, the game over with its
// banner, the opening remark and the developer refill.
#pragma once

#include <cstdint>

#include "engine/display/display.h"
#include "game/stage/combat_state.h"

// Keeps `scrollX` within 0..2559 and wraps the layer scroll past 0 or 640.
void ClampScroll();
// The near scenery pair that `scrollX` selects from the three pictures.
void DrawNearScenery(const SurfaceHandle& leftEnd, const SurfaceHandle& middle,
                     const SurfaceHandle& rightEnd, bool keyed);
// The extra layer as a strip that wraps at the layer scroll, h rows at y.
void DrawLayerStrip(const SurfaceHandle& layer, int32_t height, int32_t y, bool keyed);

// Writes the hero's position into the pose's record, lifts record 4 by 3
// pixels and draws the pose.
void DrawCombatHero(WindowHandle window);

// Reads the joystick and applies the frame's input: crouch, fire, walk, run.
// controlsOn off (held, energy gone, scene 7 outside the fight) leaves only
// the standing pose.
void HeroControl(const CombatParams& params);
// One move left (direction 0) or right (1) by the speed, with the scene's
// scrolling rule.
void MoveHero(const CombatParams& params, int32_t direction, int32_t speed);

// Every second frame while fire is held: the shot line, with a spark where it
// ends short of the screen's edge.
void HeroShotStep(WindowHandle window, const CombatParams& params);

// "ENERGY" and the bar, 400 pixels at full energy; below 0 it is empty.
void DrawEnergy(WindowHandle window);
// Where a bar from x0 ends for an energy; below 0 the bar is empty.
inline int32_t BarEnd(int32_t x0, int32_t energy, int32_t numerator, int32_t denominator) {
  return x0 + (energy > 0 ? energy * numerator / denominator : 0);
}

// Turns the game over on once the energy is gone; after 200 frames of the
// banner it names the restart scene. True when the scene must return.
bool GameOverStep(const CombatParams& params);
// The banner's frame for this frame, while it is on.
void DrawGameOverBanner();

// The developer refill (RefillChord) sets the energy to 200.
bool RefillChordTaken();

// The opening remark once the title has faded: the talk box over the frame,
// shown, then a fixed and a skippable wait. False when the program must end.
bool OpeningRemark(WindowHandle window, int32_t group);
