// Sprite records and the drawing of one frame with clipping and black
// transparency.
#pragma once

#include <cstdint>
#include <string>

#include "engine/display/display.h"

inline constexpr int kSpriteFrames = 32;

struct SpriteRecord {
  int32_t index = 0;       // not read
  int32_t frameCount = 0;  // not read
  int32_t frame = 0;       // current frame, 0 to 31
  int32_t x = 0;
  int32_t y = 0;
  int32_t reserved = 0;  // not read
  int32_t left[kSpriteFrames] = {};
  int32_t top[kSpriteFrames] = {};
  int32_t right[kSpriteFrames] = {};
  int32_t bottom[kSpriteFrames] = {};
  int32_t cellSize[8] = {};  // not read
  SurfaceHandle sheet;
};

// Copies the current frame to the back buffer at (x, y), clipped to the
// screen, with the source key and without waiting. Returns the copy's result.
int DrawSprite(WindowHandle window, const SpriteRecord& sprite);
int LoadSpriteSheet(WindowHandle window, const std::string& fileName, SpriteRecord& sprite);
// The clipped source rectangle and destination DrawSprite uses.
Rect ClipSpriteFrame(const SpriteRecord& sprite, int& x, int& y);
