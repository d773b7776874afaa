// What a combat scene keeps while it runs: the hero's controls, the scroll of
// the extra scenery layer, the title, the game-over banner and the three kinds
// of enemy with their explosions; and the per-scene rules that tell the four
// combat scenes apart.
#pragma once

#include <cstdint>

#include "engine/audio/sound.h"
#include "engine/input/joystick.h"

enum FireState : int32_t { kNotFiring = 0, kFiringLow = 1, kFiringHigh = 2 };

// Which side a gunman stands on: the left one (x 40, sheet 1) shoots right.
enum GunmanSide : int32_t { kGunmanLeft = 0, kGunmanRight = 1 };

struct Gunman {
  int32_t active = 0;
  int32_t spawnTimer = 0;
  int32_t x = 0;
  int32_t side = kGunmanLeft;
  int32_t energy = 0;
  int32_t frameTimer = 0;
  int32_t frame = 0;  // 0..5, picture frame / 2; shoots in 0, 2 and 4
  int32_t blinkCounter = 0;
  int32_t blinkToggle = 0;
  int32_t firedFlag = 0;
};

// The floor runner and the grabber share their motion; the grabber also holds.
struct Crawler {
  int32_t active = 0;
  int32_t timer = 0;
  int32_t x = 0;
  uint8_t movingLeft = 0;
  int32_t frame = 0;
  int32_t held = 0;       // grabber: frames of the current hold
  int32_t holdTimer = 0;  // grabber: steps the energy drain, never reset
};

struct Explosion {
  uint8_t on = 0;
  int32_t frame = 0;  // 0..4
  int32_t x = 0;      // where the enemy stood
};

struct CombatState {
  int32_t pose = 0;
  int32_t facing = 1;  // 0 left, 1 right
  int32_t walkCounter = 0;
  int32_t fireState = kNotFiring;
  int32_t shotDirection = 0;  // 0 left, 1 right
  uint8_t controlsOn = 1;     // scene 7: the fight flag, which starts off
  int32_t layerScroll = 0;
  int32_t titleCounter = 0;
  int32_t titleColour = 0;
  uint8_t talkPending = 1;
  uint8_t bannerOn = 0;
  uint8_t bannerCounter = 0;
  Gunman gunman;
  Crawler runner;
  Crawler grabber;
  Explosion gunmanExplosion;
  Explosion runnerExplosion;
  Explosion grabberExplosion;
  JoyInfo joy;  // this frame's joystick reading
};

// The running combat scene's state: one instance, set up anew at each start.
extern CombatState combat;

// How a scene's movement and extra layer go.
enum class ScrollRule {
  kHalfLayer,    // elevator hall: far background at half the speed
  kDoubleLayer,  // B70 floor, power passage: foreground at twice the speed
  kFixedScreen,  // the system's hall: no scrolling
};

// Which effect the runner plays at each start of its frame cycle moving left.
enum class RunnerLeftSound { kElevator, kBomb };

struct CombatParams {
  int32_t scene;  // 4..7
  ScrollRule scroll;
  int32_t gunmanDamage[3];  // frames 0, 2, 4
  int32_t holdDamage;       // energy per grabber hold step
  RunnerLeftSound runnerLeftSound;
  int32_t leftSparkBeyond;  // the left spark shows when the shot ends right of this
  int32_t restartScene;
  uint8_t musicOffWhenEnergyGone;  // scenes 4 and 5
  uint8_t restartWithHalfEnergy;   // scenes 6 and 7: energy 100, music 0
};

inline constexpr CombatParams kElevatorHallParams{
    4, ScrollRule::kHalfLayer, {2, 2, 2}, 0, RunnerLeftSound::kElevator, 20, 4, 1, 0};
inline constexpr CombatParams kB70FloorParams{
    5, ScrollRule::kDoubleLayer, {2, 3, 2}, 1, RunnerLeftSound::kElevator, 5, 4, 1, 0};
inline constexpr CombatParams kPowerPassageParams{
    6, ScrollRule::kDoubleLayer, {2, 2, 2}, 1, RunnerLeftSound::kBomb, 5, 6, 0, 1};
inline constexpr CombatParams kSystemFightParams{
    7, ScrollRule::kFixedScreen, {0, 0, 0}, 2, RunnerLeftSound::kElevator, 20, 6, 0, 1};

// Fresh state for a scene start; scene 7 starts with its fight flag off.
void ResetCombat(const CombatParams& params);
