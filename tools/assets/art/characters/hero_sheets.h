// The seven hero sheets ".\common\mana01.stg" .. mana07: 640 x 280, two rows
// of eight 80 x 140 cells, keyed.
#pragma once

#include "tools/assets/asset_context.h"
#include "tools/assets/art/characters/figure_paint.h"

namespace assets::hero {

inline constexpr int kCellWidth = 80, kCellHeight = 140;
inline constexpr int kSheetWidth = 640, kSheetHeight = 280;

// Where the soles stand in a cell. Standing and crouching (mana05) are drawn
// 3 pixels higher on screen than the other poses, so their feet sit 3 rows
// lower in the cell and all poses meet the floor at the same screen row.
inline constexpr double kGround = 135, kStandGround = 138;

// Muzzle tips where the shot lines start: heroX + 78 at heroY + 18 standing,
// heroX + 80 at heroY + 68 crouching; the line fills the three rows below y.
inline constexpr figure::Pt kStandMuzzle{78.0, 20.5};
inline constexpr figure::Pt kCrouchMuzzle{80.0, 70.5};

void SaveHeroSheets(const AssetContext& context);

}  // namespace assets::hero
