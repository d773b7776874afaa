// The parts of the audio generator.
#pragma once

#include "tools/assets/asset_context.h"

namespace assets {

void GenerateEffects(const AssetContext& context);  // the effects and FLIGHT.WAV
void GenerateMusic(const AssetContext& context);    // the five looping tracks

}  // namespace assets
