// The assist, a player's choice that is off by default: gunmen hold their
// fire until a level's title card and opening remark are over, the hero
// enters B70 with full energy, and every hit costs half. Off, every fight
// goes exactly by its own rules.
#pragma once

#include <cstdint>

struct Assist {
  bool on = false;
  // Half an energy point left over from an odd hit, paid with the next one,
  // so that two hits of 1 cost 1 and a hit of 3 costs 1 then 2.
  int32_t owedHalf = 0;
};
extern Assist assist;

// Takes a hit's energy from the hero: all of it, or half with the assist.
void HurtHero(int32_t damage);
// With the assist, the gunmen of a level hold their fire while its title
// card fades (the first 199 frames) and until its opening remark is over.
bool GunmenHoldFire();
