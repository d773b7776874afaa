/*
 * Runs both audio generators on one context, effects before music.
 */
#include "tools/assets/audio/audio_parts.h"
#include "tools/assets/generators.h"

namespace assets {

void GenerateAudio(const AssetContext& context) {
  GenerateEffects(context);
  GenerateMusic(context);
}

}  // namespace assets
