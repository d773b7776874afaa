// The stage generator: every scenery and prop picture of Part I.
#include "tools/assets/art/stage/stage_art.h"

#include <vector>

#include "tools/assets/art/stage/stage_paint.h"
#include "tools/assets/generators.h"

namespace assets {

void GenerateStageArt(const AssetContext& context) {
  stage::DrawHotel(context);
  stage::DrawTaxiStop(context);
  stage::DrawElevatorHall(context);
  stage::DrawElevatorRide(context);
  stage::DrawB70Floor(context);
  stage::DrawPowerPassage(context);
  stage::DrawSystemHall(context);
}

namespace stage {

void PreviewLevel(const char* name, const LevelPieces& level, int scrollX, int layerScroll,
                  int heroX) {
  if (!PreviewsWanted()) return;
  // The pair of pieces on screen and the split, as the combat scenes copy them.
  const int p = scrollX / 640, o = scrollX % 640;
  // The middle piece fills every screen between the first and the last, so the pieces run 0, 1, 1,
  // 1, 2. A scrollX of 800 gives p 1 and o 160: columns 160..639 of piece 1 land at x 0, then its
  // columns 0..159 at x 480.
  const zgf::Picture* first = p == 0 ? level.piece[0] : level.piece[1];
  const zgf::Picture* second = p == 3 ? level.piece[2] : level.piece[1];
  const int l = layerScroll;
  std::vector<PreviewLayer> layers;
  auto addLayer = [&] {
    if (!level.layer) return;
    const int h = level.layer->height;
    // Two copies close the wrap: the layer from column l onwards, then its first l columns at the
    // right. This needs l within 0..640.
    layers.push_back({level.layer, l, 0, 640 - l, h, 0, level.layerY, level.layerKeyed});
    layers.push_back({level.layer, 0, 0, l, h, 640 - l, level.layerY, level.layerKeyed});
  };
  // Later entries cover earlier ones, so the layer's place in the list decides whether it hides
  // the hero.
  if (!level.layerInFront) addLayer();
  layers.push_back({first, o, 0, 640 - o, 480, 0, 0, level.keyed});
  layers.push_back({second, 0, 0, o, 480, 640 - o, 0, level.keyed});
  layers.push_back({&HeroMarker(), 0, 0, 80, 140, heroX, level.heroY, true});
  if (level.layerInFront) addLayer();
  SavePreview(name, layers.data(), static_cast<int>(layers.size()));
}

}  // namespace stage
}  // namespace assets
