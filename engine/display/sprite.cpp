/*
 * Draws a sprite by cutting its frame's sheet rectangle to the 640 x 480 screen before a
 * colour-keyed copy, since the copy itself never clips.
 */
#include "engine/display/sprite.h"

#include "engine/display/blit.h"
#include "engine/display/zgf_loader.h"

Rect ClipSpriteFrame(const SpriteRecord& sprite, int& x, int& y) {
  const int f = sprite.frame & (kSpriteFrames - 1);
  Rect r{sprite.left[f], sprite.top[f], sprite.right[f], sprite.bottom[f]};
  x = sprite.x;
  y = sprite.y;
  // A frame spanning 100 to 164 at x = -10 starts at 110 and is drawn at 0; at x = 600 it ends at
  // 140.
  if (x < 0) {
    r.left = sprite.left[f] - x;
    x = 0;
  }
  if (sprite.right[f] - sprite.left[f] + x > 640) r.right = sprite.left[f] - x + 640;
  if (y < 0) {
    r.top = sprite.top[f] - y;
    y = 0;
  }
  if (sprite.bottom[f] - sprite.top[f] + y > 480) r.bottom = sprite.top[f] - y + 480;
  // A frame wholly off the screen becomes an empty rectangle, not an inverted one.
  if (r.left >= r.right) r.left = r.right;
  if (r.top >= r.bottom) r.top = r.bottom;
  return r;
}

int DrawSprite(WindowHandle, const SpriteRecord& sprite) {
  int x = 0, y = 0;
  const Rect r = ClipSpriteFrame(sprite, x, y);
  return BltFast(display.backSurface, x, y, sprite.sheet, r, DDBLTFAST_SRCCOLORKEY);
}

int LoadSpriteSheet(WindowHandle window, const std::string& fileName, SpriteRecord& sprite) {
  return LoadZgf(window, fileName, sprite.sheet, 1);
}
