// The stage: loads its pictures, sprites and sounds, runs the scene that
// `sceneSelector` names until `stageEnd`, and releases what it loaded.
#pragma once

#include "engine/display/window.h"

void RunStage(WindowHandle window);

// Pieces of RunStage, also used on their own by tests.
// "Loading...", the pictures, sheets, records, rectangles and effects, and
// the hero at (400, 300). False when the program must end meanwhile.
bool LoadStage(WindowHandle window);
// The stage's 22 pictures and the hero's seven sheets, in loading order.
// False when the program must end meanwhile.
bool LoadStagePictures(WindowHandle window);
// The six stage effects.
void LoadStageEffects(WindowHandle window);
// The seven pose records' frame tables: two rows of eight 80 x 140 cells.
void LayOutHeroRecords();
// explosionRects, gameOverRects and portraitRects.
void FillStageRectangles();
// Releases the stage's 22 pictures in their order and empties the handles;
// returns how many existed.
int ReleaseStageSurfaces();
