/*
 * Runs one stage from loading to release. RunStage has LoadStage fill the shared `stage` record,
 * then calls RunScene until `gameState.stageEnd` is 1 or StageMustEnd answers true, and releases
 * the pictures on either way out. Tables pair each file name with a field of StageResources, so
 * one loop can fill many handles. The selector is read again on each pass: a scene that returns
 * without ending the stage is followed by whichever scene `sceneSelector` then names, the same one
 * if it is unchanged.
 */
#include "game/stage/stage_driver.h"

#include "engine/display/display.h"
#include "engine/display/zgf_loader.h"
#include "engine/platform/trace.h"
#include "engine/text/notice.h"
#include "game/content/picture_pieces.h"
#include "game/frontend/effect_volume.h"
#include "game/stage/game_state.h"
#include "game/stage/pause.h"
#include "game/stage/scenes.h"
#include "game/stage/stage_common.h"
#include "game/stage/stage_resources.h"

namespace {

// `surface` is a pointer to member: it names a field of StageResources and meets the real object
// only at `stage.*picture.surface` while loading. `keyMode` is handed to LoadZgf as it stands.
struct StagePicture {
  const char* file;
  SurfaceHandle StageResources::*surface;
  uint8_t keyMode;
};

// The scenes' pictures in loading order.
constexpr StagePicture kScenePictures[] = {
    {".\\stn101\\lobby1.stg", &StageResources::lobby1, 0},
    {".\\stn101\\lobby2.stg", &StageResources::lobby2, 0},
    {".\\stn101\\taxistop.stg", &StageResources::taxiStop, 0},
    {".\\stn101\\mdb701.stg", &StageResources::mdb701, 1},
    {".\\stn101\\mdb702.stg", &StageResources::mdb702, 1},
    {".\\stn101\\mdb703.stg", &StageResources::mdb703, 1},
    {".\\stn101\\mdbb01.stg", &StageResources::mdbb01, 0},
    {".\\stn101\\mdbb02.stg", &StageResources::mdbb02, 0},
    {".\\stn101\\mdbb03.stg", &StageResources::mdbb03, 0},
    {".\\stn101\\mdbb04.stg", &StageResources::mdbb04, 1},
    {".\\stn101\\mdbb05.stg", &StageResources::mdbb05, 0},
    {".\\stn101\\mdbbg.stg", &StageResources::mdbbg, 0},
    {".\\stn101\\taxi.stg", &StageResources::taxi, 1},
    {".\\stn101\\mdbr01.stg", &StageResources::mdbr01, 0},
    {".\\stn101\\mdbr02.stg", &StageResources::mdbr02, 0},
    {".\\stn101\\mdbr03.stg", &StageResources::mdbr03, 0},
    {".\\stn101\\mdbr04.stg", &StageResources::mdbr04, 1},
    {".\\stn101\\pocket1.stg", &StageResources::pocket1, 1},
    {".\\stn101\\pocket2.stg", &StageResources::pocket2, 0},
};

// Loaded after the hero's sheets.
constexpr StagePicture kSheetPictures[] = {
    {".\\stn101\\enemy1.stg", &StageResources::enemy1, 1},
    {".\\stn101\\enemy2.stg", &StageResources::enemy2, 1},
    {".\\common\\talkbox.stg", &StageResources::talkBoxSurface, 1},
};

// The position in this list is the HeroPose number: mana01 fills record 0 (kPoseWalkRight) and
// mana07 record 6 (kPoseFire). Reordering it would give the poses each other's pictures.
constexpr const char* kHeroSheets[kHeroPoseCount] = {
    ".\\common\\mana01.stg", ".\\common\\mana02.stg", ".\\common\\mana03.stg",
    ".\\common\\mana04.stg", ".\\common\\mana05.stg", ".\\common\\mana06.stg",
    ".\\common\\mana07.stg",
};

struct StageEffect {
  const char* file;
  EffectHandle StageResources::*handle;
};
constexpr StageEffect kEffects[] = {
    {".\\common\\cursormv.snd", &StageResources::sfxCursorMove},
    {".\\common\\warning.snd", &StageResources::sfxWarning},
    {".\\stn101\\taxi.sfx", &StageResources::sfxTaxi},
    {".\\stn101\\ele.sfx", &StageResources::sfxElevator},
    {".\\common\\shot.sfx", &StageResources::sfxShot},
    {".\\common\\bomb.sfx", &StageResources::sfxBomb},
};

// Loads a list of pictures; stops early once the program must end (a fatal
// error has released the display, so nothing more can be made).
template <size_t N>
bool LoadPictures(WindowHandle window, const StagePicture (&pictures)[N]) {
  for (const StagePicture& picture : pictures) {
    if (StageMustEnd()) return false;
    LoadZgf(window, picture.file, stage.*picture.surface, picture.keyMode);
  }
  // The test inside the loop comes before each load, so a failure in the last one is only seen
  // here.
  return !StageMustEnd();
}

bool LoadHeroSheets(WindowHandle window) {
  for (int i = 0; i < kHeroPoseCount; ++i) {
    if (StageMustEnd()) return false;
    LoadSpriteSheet(window, kHeroSheets[i], stage.spriteRecords[i]);
  }
  return !StageMustEnd();
}

// Runs one scene until it returns. The trace comes before the switch, so a number without a scene
// is recorded too.
void RunScene(WindowHandle window) {
  platform::TraceEvent("scene", {{"scene", gameState.sceneSelector}});
  switch (gameState.sceneSelector) {
    case 1:
      SceneHotelLobby(window);
      break;
    case 2:
      SceneLobbyRoom(window);
      break;
    case 3:
      SceneTaxiStop(window);
      break;
    case 4:
      SceneElevatorHall(window);
      break;
    case 5:
      SceneB70Floor(window);
      break;
    case 6:
      ScenePowerPassage(window);
      break;
    case 7:
      SceneSystemFight(window);
      break;
    default:
      // No scene by that number: end the stage instead of asking again
      // for ever.
      gameState.stageEnd = 1;
      gameState.quitFlag = 1;
      break;
  }
}

}  // namespace

bool LoadStagePictures(WindowHandle window) {
  // The && chain keeps the loading order and stops at the first list that reports the program must
  // end; later lists are then not tried.
  return LoadPictures(window, kScenePictures) && LoadHeroSheets(window) &&
         LoadPictures(window, kSheetPictures);
}

void LoadStageEffects(WindowHandle window) {
  // Nothing in this loop asks whether the program must end; RunStage's loop asks it before the
  // first scene.
  for (const StageEffect& effect : kEffects) {
    stage.*effect.handle = LoadGameEffect(window, effect.file);
  }
}

void LayOutHeroRecords() {
  for (int i = 0; i < kHeroPoseCount; ++i) {
    SpriteRecord& record = stage.spriteRecords[i];
    record.index = i;
    record.frameCount = 16;
    record.frame = 0;
    record.reserved = 0;
    for (int f = 0; f < kSpriteFrames; ++f) {
      const bool used = f < kHeroFramesUsed;
      // Frames run along the upper row, then the lower. Frame 10 gives column 2, row 1 and so the
      // rectangle (160, 140) to (240, 280). Frames from kHeroFramesUsed up, if the record holds
      // more, get an empty rectangle.
      const int column = f % 8, row = f / 8;
      record.left[f] = used ? kHeroCellWidth * column : 0;
      record.top[f] = used ? kHeroCellHeight * row : 0;
      record.right[f] = used ? kHeroCellWidth * (column + 1) : 0;
      record.bottom[f] = used ? kHeroCellHeight * (row + 1) : 0;
    }
    // Entries 4 and 5 repeat the cell width and 6 and 7 its height as plain numbers, so they must
    // be changed along with kHeroCellWidth and kHeroCellHeight.
    const int32_t cells[8] = {0, 0, 0, 0, 80, 80, 140, 140};
    for (int k = 0; k < 8; ++k) record.cellSize[k] = cells[k];
  }
}

void FillStageRectangles() {
  // Written out because the widths are uneven: 79, 80, 80, 80 and 81. Each left edge is the right
  // edge before it plus 1.
  stage.explosionRects = {Rect{180, 0, 259, 77}, Rect{260, 0, 340, 77}, Rect{341, 0, 421, 77},
                          Rect{422, 0, 502, 77}, Rect{503, 0, 584, 77}};
  stage.gameOverRects = {Rect{0, 240, 280, 289}, Rect{0, 290, 280, 339}, Rect{0, 340, 280, 389},
                         Rect{0, 390, 280, 439}};
  stage.portraitRects = {PieceRect<Rect>(kHeroPortrait), PieceRect<Rect>(kCompanionPortrait)};
}

// Also right after a load that stopped half way: handles never filled are not counted, and a
// second call in a row returns 0. The hero's sheets and the effects are left alone.
int ReleaseStageSurfaces() {
  int released = 0;
  for (SurfaceHandle* surface : StageSurfacesInReleaseOrder()) {
    if (*surface) ++released;
    // Emptied, so that a later load that fails leaves no stale picture.
    surface->reset();
  }
  platform::TraceEvent("stage", {{"op", "release"}, {"surfaces", released}});
  return released;
}

bool LoadStage(WindowHandle window) {
  if (StageMustEnd()) return false;
  ClearBackSurface(window);
  ShowNotice("Loading...");
  // Both flags are cleared before the first picture. A `stageEnd` left at 1 would keep RunStage
  // from running any scene, and clearing later could wipe out what StageMustEnd sets during
  // loading.
  gameState.stageEnd = 0;
  gameState.quitFlag = 0;
  if (!LoadStagePictures(window)) return false;
  LayOutHeroRecords();
  FillStageRectangles();
  LoadStageEffects(window);
  gameState.heroX = 400;
  gameState.heroY = 300;
  return true;
}

void RunStage(WindowHandle window) {
  if (LoadStage(window)) {
    ForgetPausePresses();
    while (gameState.stageEnd != 1 && !StageMustEnd()) RunScene(window);
  }
  // Outside the if, because a load that gave up may already have made some of the pictures.
  ReleaseStageSurfaces();
}
