// The enemy sheets ".\stn101\enemy1.stg" and enemy2.stg (640 x 480, keyed).
#pragma once

#include "tools/assets/asset_context.h"

namespace assets::enemy {

void SaveEnemySheets(const AssetContext& context);

}  // namespace assets::enemy
