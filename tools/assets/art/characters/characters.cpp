// The characters' sheets: the hero's seven pose sheets and the two enemy
// sheets.
#include "tools/assets/art/characters/enemy_sheets.h"
#include "tools/assets/art/characters/hero_sheets.h"
#include "tools/assets/generators.h"

namespace assets {

void GenerateCharacterArt(const AssetContext& context) {
  hero::SaveHeroSheets(context);
  enemy::SaveEnemySheets(context);
}

}  // namespace assets
