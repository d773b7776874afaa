/*
 * Joins the front end, stage and character lists into new vectors, built afresh on each call.
 */
#include "game/content/picture_files.h"

std::vector<PictureFile> AllPictureFiles() {
  std::vector<PictureFile> all;
  for (auto list : {FrontendPictureFiles(), StagePictureFiles(), CharacterPictureFiles()})
    all.insert(all.end(), list.begin(), list.end());
  return all;
}

std::vector<PictureSeam> AllPictureSeams() {
  std::vector<PictureSeam> all;
  // Character sheets have no seam list, so two sources suffice.
  for (auto list : {FrontendPictureSeams(), StagePictureSeams()})
    all.insert(all.end(), list.begin(), list.end());
  return all;
}
