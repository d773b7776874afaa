// Every picture file the game opens, with the size its screens copy from it
// and the key mode it is loaded with. The content generator draws each one;
// tests check every file against this list.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

struct PictureFile {
  const char* name;  // as the game opens it: ".\stn101\lobby1.stg"
  int width;
  int height;
  uint8_t keyMode;         // 0 none, 1 black transparent
  const char* shows = "";  // where it is seen, for the modders' file list
  int cellWidth = 0;       // a sheet of frame cells this wide and high; 0: none
  int cellHeight = 0;
  const char* parts = "";  // what is drawn of it, when not the whole picture or pieces
};

// Pairs of pictures drawn side by side on screen (scenery left end, middle,
// right end; a band that wraps onto itself), which must join without a seam.
struct PictureSeam {
  const char* left;   // its right edge ...
  const char* right;  // ... meets this one's left edge
  bool vertical;      // true: left's bottom edge meets right's top edge
};

std::span<const PictureFile> FrontendPictureFiles();
std::span<const PictureFile> StagePictureFiles();
std::span<const PictureFile> CharacterPictureFiles();
std::span<const PictureSeam> FrontendPictureSeams();
std::span<const PictureSeam> StagePictureSeams();

std::vector<PictureFile> AllPictureFiles();
std::vector<PictureSeam> AllPictureSeams();
