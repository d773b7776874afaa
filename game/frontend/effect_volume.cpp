/*
 * Keeps the handles of loaded effects so that a later change of the configured volume can reach
 * them all.
 */
#include "game/frontend/effect_volume.h"

#include <algorithm>
#include <vector>

#include "game/frontend/config.h"

namespace {

// Each distinct handle once: a screen entered again gets its handles back.
std::vector<EffectHandle> loadedEffects;

}  // namespace

EffectHandle LoadGameEffect(WindowHandle window, const char* fileName) {
  const EffectHandle effect = LoadEffect(window, fileName);
  if (effect == kNoEffect) return effect;
  // Set before the duplicate test, so an effect loaded again also takes the level configured now.
  SetEffectVolume(effect, configRecord.volumeLevel);
  if (std::find(loadedEffects.begin(), loadedEffects.end(), effect) == loadedEffects.end()) {
    loadedEffects.push_back(effect);
  }
  return effect;
}

void ApplyEffectVolume() {
  for (const EffectHandle effect : loadedEffects) SetEffectVolume(effect, configRecord.volumeLevel);
}
