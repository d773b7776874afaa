// What the stage driver loads once per stage and every scene draws from:
// the stage's pictures, the hero's seven pose records, the effects and the
// rectangle tables that more than one scene reads.
#pragma once

#include <array>

#include "engine/audio/sound.h"
#include "engine/display/display.h"
#include "engine/display/sprite.h"
#include "game/content/picture_pieces.h"

// Hero pose records (index into StageResources::spriteRecords).
enum HeroPose : int32_t {
  kPoseWalkRight = 0,
  kPoseWalkLeft = 1,
  kPoseRunRight = 2,
  kPoseRunLeft = 3,
  kPoseStand = 4,  // frames 0/1 standing right/left, 2/3 crouching right/left
  kPoseUnused = 5,
  kPoseFire = 6,  // frames 0/1 standing right/left, 2/3 crouching right/left
};
inline constexpr int kHeroPoseCount = 7;

// Frame cells of a pose sheet: two rows of eight 80 x 140 cells
// (kHeroCellWidth, kHeroCellHeight in the picture pieces).
inline constexpr int kHeroFramesUsed = 16;

inline constexpr int kExplosionFrames = 5;
inline constexpr int kGameOverFrames = 4;

struct StageResources {
  // Pictures, in the order they are loaded (the talk box last).
  SurfaceHandle lobby1;                  // hotel lobby
  SurfaceHandle lobby2;                  // second lobby room
  SurfaceHandle taxiStop;                // taxi stop
  SurfaceHandle mdb701, mdb702, mdb703;  // elevator hall: left end, middle, right end
  SurfaceHandle mdbb01, mdbb02, mdbb03;  // power passage: left end, middle, right end
  SurfaceHandle mdbb04;                  // power passage foreground (keyed)
  SurfaceHandle mdbb05;                  // the system's hall
  SurfaceHandle mdbbg;                   // elevator hall far background, 640 x 350
  SurfaceHandle taxi;                    // the taxi, 400 x 114 (keyed)
  SurfaceHandle mdbr01, mdbr02, mdbr03;  // B70 floor: left end, middle, right end
  SurfaceHandle mdbr04;                  // B70 floor foreground (keyed)
  SurfaceHandle pocket1;                 // the wallet on the floor (keyed)
  SurfaceHandle pocket2;                 // the wallet picked up, full screen
  SurfaceHandle enemy1;                  // enemy sheet 1 (keyed)
  SurfaceHandle enemy2;                  // enemy sheet 2, mirrored (keyed)
  SurfaceHandle talkBoxSurface;          // talk-box frame, portraits, companion

  // The hero's pose records; their sheets live until the display goes.
  std::array<SpriteRecord, kHeroPoseCount> spriteRecords;

  // Effects, in the order they are loaded.
  EffectHandle sfxCursorMove = kNoEffect;
  EffectHandle sfxWarning = kNoEffect;
  EffectHandle sfxTaxi = kNoEffect;
  EffectHandle sfxElevator = kNoEffect;
  EffectHandle sfxShot = kNoEffect;
  EffectHandle sfxBomb = kNoEffect;

  // Source rectangles in the enemy sheets and the talk-box picture.
  std::array<Rect, kExplosionFrames> explosionRects{};
  std::array<Rect, kGameOverFrames> gameOverRects{};
  std::array<Rect, 2> portraitRects{};  // [0] the hero (portrait 1), [1] the companion (2)
};
extern StageResources stage;

// The stage's pictures that the stage driver loads and releases (22 of them),
// in release order.
std::array<SurfaceHandle*, 22> StageSurfacesInReleaseOrder();
