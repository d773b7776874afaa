// Every content file the game opens besides its pictures: effects, music,
// clips and fonts, with where each is heard or seen. The modders' tool lists
// and checks a mod against this table; a test holds it to the files a whole
// game opens.
#pragma once

#include <span>

enum class MediaKind { kEffect, kMusic, kClip, kFont };

struct MediaFile {
  const char* name;  // as the game opens it: ".\stn001\title.bgm"
  MediaKind kind;
  const char* shows;  // where it is heard or seen
  int fontBytes = 0;  // a font file's exact size
};

std::span<const MediaFile> MediaFiles();
