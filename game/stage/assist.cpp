/*
 * Takes hits from the hero's energy, halved under the assist, and tells when gunmen may not shoot.
 */
#include "game/stage/assist.h"

#include "game/stage/combat_state.h"
#include "game/stage/game_state.h"

Assist assist;

void HurtHero(int32_t damage) {
  if (!assist.on) {
    gameState.heroEnergy -= damage;
    return;
  }
  // A hit of 3 with 1 owed gives 4: 2 points go and none is owed.
  const int32_t halves = damage + assist.owedHalf;
  gameState.heroEnergy -= halves / 2;
  assist.owedHalf = halves % 2;
}

bool GunmenHoldFire() { return assist.on && (combat.titleCounter < 200 || combat.talkPending); }
