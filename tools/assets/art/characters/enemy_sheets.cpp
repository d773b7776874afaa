#include "tools/assets/art/characters/enemy_sheets.h"

#include "tools/assets/art/canvas.h"
#include "tools/assets/art/characters/effects.h"
#include "tools/assets/art/characters/enemy_layout.h"
#include "tools/assets/art/characters/figure_paint.h"
#include "tools/assets/art/characters/grabber.h"
#include "tools/assets/art/characters/gunman.h"
#include "tools/assets/art/characters/runner.h"
#include "tools/assets/art/characters/system_machine.h"

namespace assets::enemy {

namespace {

template <typename Draw>
void InBox(cairo_t* cr, const Box& box, bool mirrored, Draw draw) {
  figure::BeginCell(cr, box.left, box.top, box.Width(), box.Height(), mirrored);
  draw();
  figure::EndCell(cr);
}

// What both sheets hold in the same way (the game takes these from sheet 1;
// sheet 2 repeats them).
void DrawShared(Canvas& canvas) {
  cairo_t* cr = canvas.cr.get();
  InBox(cr, kGrabberHolding, false, [&] { DrawGrabberHolding(cr); });
  for (int frame = 0; frame < 5; ++frame) PaintExplosion(canvas, kExplosion[frame], frame);
  for (int frame = 0; frame < 4; ++frame)
    InBox(cr, kGameOver[frame], false, [&] { DrawGameOver(cr, frame); });
}

// Sheet 1 faces right (gunman on the left, runner moving right), holds the
// grabber and the intact system; sheet 2 faces left, holds the hit spark
// where sheet 1 has the crawling grabber, and the wrecked system.
void DrawSheet(Canvas& canvas, bool second) {
  cairo_t* cr = canvas.cr.get();
  for (int picture = 0; picture < 3; ++picture)
    InBox(cr, kGunman[picture], second, [&] { DrawGunman(cr, picture); });
  for (int frame = 0; frame < 4; ++frame)
    InBox(cr, kRunner[frame], second, [&] { DrawRunner(cr, frame); });
  if (second) {
    InBox(cr, kHitSpark, false, [&] { DrawHitSpark(cr); });
  } else {
    InBox(cr, kGrabberMoving, false, [&] { DrawGrabberMoving(cr); });
  }
  DrawShared(canvas);
  InBox(cr, kSystem, false, [&] { DrawSystem(cr, second); });
}

}  // namespace

void SaveEnemySheets(const AssetContext& context) {
  for (bool second : {false, true}) {
    Canvas canvas = NewCanvas(kSheetWidth, kSheetHeight);
    DrawSheet(canvas, second);
    SaveCanvas(context, second ? ".\\stn101\\enemy2.stg" : ".\\stn101\\enemy1.stg", canvas, true);
    FreeCanvas(canvas);
  }
}

}  // namespace assets::enemy
