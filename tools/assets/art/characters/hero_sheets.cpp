#include "tools/assets/art/characters/hero_sheets.h"

#include <functional>

#include "tools/assets/art/canvas.h"
#include "tools/assets/art/characters/hero_draw.h"

namespace assets::hero {

namespace {

// A sheet whose cell c shows pose(c), mirrored where mirrored(c) says.
void SaveSheet(const AssetContext& context, const char* name,
               const std::function<HeroPose(int)>& pose, const std::function<bool(int)>& mirrored) {
  Canvas canvas = NewCanvas(kSheetWidth, kSheetHeight);
  for (int cell = 0; cell < 16; ++cell) {
    figure::BeginCell(canvas.cr.get(), (cell % 8) * kCellWidth, (cell / 8) * kCellHeight,
                      kCellWidth, kCellHeight, mirrored(cell));
    DrawHero(canvas.cr.get(), pose(cell));
    figure::EndCell(canvas.cr.get());
  }
  SaveCanvas(context, name, canvas, true);
  FreeCanvas(canvas);
}

// Frames 0..14 are the cycle; the unused cell 15 repeats frame 0.
int CycleFrame(int cell) { return cell == 15 ? 0 : cell; }

HeroPose StandOrCrouch(int cell) {
  return cell % 4 < 2 ? StandPose(kStandGround) : CrouchPose(kStandGround);
}

HeroPose Firing(int cell) {
  return cell % 4 < 2 ? FireStandPose(kGround, kStandMuzzle) : FireCrouchPose(kGround, kCrouchMuzzle);
}

}  // namespace

void SaveHeroSheets(const AssetContext& context) {
  auto always = [](int) { return true; };
  auto never = [](int) { return false; };
  auto odd = [](int cell) { return cell % 2 == 1; };
  auto walk = [](int cell) { return WalkPose(CycleFrame(cell), kGround); };
  auto run = [](int cell) { return RunPose(CycleFrame(cell), kGround); };
  SaveSheet(context, ".\\common\\mana01.stg", walk, never);
  SaveSheet(context, ".\\common\\mana02.stg", walk, always);
  SaveSheet(context, ".\\common\\mana03.stg", run, never);
  SaveSheet(context, ".\\common\\mana04.stg", run, always);
  // Frames 0..3: standing right, left, crouching right, left; the rest of
  // the sheet repeats them. mana06 is loaded but never drawn: it repeats
  // mana05 so that it holds sensible pictures all the same.
  SaveSheet(context, ".\\common\\mana05.stg", StandOrCrouch, odd);
  SaveSheet(context, ".\\common\\mana06.stg", StandOrCrouch, odd);
  SaveSheet(context, ".\\common\\mana07.stg", Firing, odd);
}

}  // namespace assets::hero
