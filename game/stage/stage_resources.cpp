/*
 * Holds the single stage record and lists its picture handles for release.
 */
#include "game/stage/stage_resources.h"

StageResources stage;

std::array<SurfaceHandle*, 22> StageSurfacesInReleaseOrder() {
  StageResources& s = stage;
  // The taxi comes after pocket2 here, although it is loaded before mdbr01.
  return {&s.lobby1, &s.lobby2, &s.taxiStop, &s.mdb701,        &s.mdb702,  &s.mdb703,
          &s.mdbb01, &s.mdbb02, &s.mdbb03,   &s.mdbb04,        &s.mdbb05,  &s.mdbbg,
          &s.mdbr01, &s.mdbr02, &s.mdbr03,   &s.mdbr04,        &s.pocket1, &s.pocket2,
          &s.taxi,   &s.enemy1, &s.enemy2,   &s.talkBoxSurface};
}
