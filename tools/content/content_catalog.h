// Every content file the game opens, drawn from the game's own picture and
// media tables, as the modders' tool lists, extracts, imports and checks
// them.
#pragma once

#include <string>
#include <vector>

#include "game/content/media_files.h"
#include "game/content/picture_files.h"
#include "game/content/picture_pieces.h"

namespace content_tool {

enum class EntryKind { kKeyedPicture, kPlainPicture, kEffect, kMusic, kClip, kFont, kText };

struct CatalogEntry {
  std::string name;  // relative, with slashes: "stn001/title.stg"
  EntryKind kind;
  std::string shows;
  const PictureFile* picture = nullptr;     // pictures
  std::vector<const PicturePiece*> pieces;  // pictures drawn in pieces
  const MediaFile* media = nullptr;         // effects, music, clips, fonts
};

// "keyed picture", "effect", ...
const char* KindName(EntryKind kind);
bool IsPicture(EntryKind kind);

// Pictures in the game's table order, then effects, music, clips, fonts and
// the story's text files.
const std::vector<CatalogEntry>& Catalog();
// The entry for a name as the game or a modder writes it (any case, either
// slash, a leading ".\"); null when the game opens no such file.
const CatalogEntry* FindEntry(const std::string& name);
// The known name closest to an unknown one, for "did you mean".
std::string NearestName(const std::string& name);

// What the game draws from a picture: "whole picture", "cells 80 x 140
// (8 a row, 2 rows)", "logo (0,0)-(550,150); prompt (0,160)-(500,250)".
std::string DrawnText(const CatalogEntry& entry);

}  // namespace content_tool
