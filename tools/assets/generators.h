// The content generators. Each writes its files below context.outDir,
// deterministically; tools/assets/CMakeLists.txt names each one and the order
// tarvola-assets runs them in.
#pragma once

#include "tools/assets/asset_context.h"

namespace assets {

void GenerateTestPicture(const AssetContext& context);   // test.zgf
void GenerateFonts(const AssetContext& context);         // fonts/
void GenerateAudio(const AssetContext& context);         // effects, music, FLIGHT.WAV
void GenerateClips(const AssetContext& context);         // .act clips
void GenerateFrontendArt(const AssetContext& context);   // wait image, title, menus, talk box
void GenerateStageArt(const AssetContext& context);      // sceneries, props
void GenerateCharacterArt(const AssetContext& context);  // hero and enemy sheets
void GenerateGallery(const AssetContext& context);       // gallery.png of every picture
void GenerateIcon(const AssetContext& context);          // icons/hicolor/NxN/apps/tarvola.png

}  // namespace assets
