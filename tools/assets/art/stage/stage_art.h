// The stage's pictures, one function per place; each writes its files and
// returns what the previews need.
#pragma once

#include "tools/assets/asset_context.h"
#include "tools/zgf/zgf_writer.h"

namespace assets::stage {

void DrawHotel(const AssetContext& context);            // lobby1, lobby2, pocket1, pocket2
void DrawTaxiStop(const AssetContext& context);         // taxistop, taxi
zgf::Picture DrawSkyline(const AssetContext& context);  // mdbbg
void DrawElevatorHall(const AssetContext& context);     // mdb701..703 (+ previews with mdbbg)
void DrawElevatorRide(const AssetContext& context);     // eleb, ele
void DrawB70Floor(const AssetContext& context);         // mdbr01..04
void DrawPowerPassage(const AssetContext& context);     // mdbb01..04
void DrawSystemHall(const AssetContext& context);       // mdbb05

// Three 640 x 480 scenery pieces and their wrapping layer, laid over each
// other as a level scrolled to scrollX and layerScroll shows them (previews).
struct LevelPieces {
  const zgf::Picture* piece[3];
  bool keyed;
  const zgf::Picture* layer;  // null: none
  int layerY;
  bool layerKeyed;
  bool layerInFront;
  int heroY;
};
void PreviewLevel(const char* name, const LevelPieces& level, int scrollX, int layerScroll,
                  int heroX);

}  // namespace assets::stage
