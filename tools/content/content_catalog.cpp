/*
 * Builds one list of files from the picture table, the media table and the story text names, and
 * answers lookups over it. Names are compared case-folded, and the picture, piece and media fields
 * of an entry are raw pointers into the tables, which must outlive the list. The list is built on
 * the first call of Catalog() and kept for the rest of the run, so pointers to its entries stay
 * good.
 */
#include "tools/content/content_catalog.h"

#include <algorithm>

#include "engine/platform/content_path.h"
#include "engine/platform/mod_lookup.h"
#include "game/content/story_text_file.h"

namespace content_tool {
namespace {

std::string Folded(const std::string& name) {
  return platform::FoldCase(platform::ContentName(name));
}

EntryKind MediaEntryKind(MediaKind kind) {
  switch (kind) {
    case MediaKind::kEffect:
      return EntryKind::kEffect;
    case MediaKind::kMusic:
      return EntryKind::kMusic;
    case MediaKind::kClip:
      return EntryKind::kClip;
    case MediaKind::kFont:
      break;
  }
  // A font leaves the switch and lands here, so the function returns on every path. Without a
  // default case, compilers can warn when a new MediaKind is not handled above.
  return EntryKind::kFont;
}

std::vector<CatalogEntry> MakeCatalog() {
  std::vector<CatalogEntry> entries;
  // Static because each entry keeps the address of its element; a plain local vector would leave
  // those pointers dangling once this function returned.
  static const std::vector<PictureFile> pictures = AllPictureFiles();
  for (const PictureFile& file : pictures) {
    CatalogEntry entry{platform::ContentName(file.name),
                       file.keyMode == 1 ? EntryKind::kKeyedPicture : EntryKind::kPlainPicture,
                       file.shows,
                       &file,
                       {},
                       nullptr};
    // Pieces name their picture by file, so each one is matched against this file. Both sides are
    // folded, so the two tables may differ in case; matches keep the order of the piece table.
    for (const PicturePiece& piece : PicturePieces()) {
      if (Folded(piece.file) == Folded(file.name)) entry.pieces.push_back(&piece);
    }
    entries.push_back(std::move(entry));
  }
  for (const MediaFile& file : MediaFiles()) {
    CatalogEntry entry{platform::ContentName(file.name),
                       MediaEntryKind(file.kind),
                       file.shows,
                       nullptr,
                       {},
                       &file};
    entries.push_back(std::move(entry));
  }
  // Indexed by the numeric value of StoryLanguage, so the order here must follow that enum.
  static const char* const kTextShows[kStoryLanguages] = {
      "the story's Korean text (UTF-8; export-text ko)",
      "the story's English text (UTF-8; export-text en)"};
  for (int i = 0; i < kStoryLanguages; ++i) {
    entries.push_back({StoryTextFileName(static_cast<StoryLanguage>(i)),
                       EntryKind::kText,
                       kTextShows[i],
                       nullptr,
                       {},
                       nullptr});
  }
  return entries;
}

// Counts the single-byte insertions, deletions and replacements that turn a into b, keeping one
// row of the usual table. It works on bytes, so a multi-byte UTF-8 character can count more than
// once.
size_t EditDistance(const std::string& a, const std::string& b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    // diagonal holds the previous row's value at j - 1, which row[j - 1] has already lost. For a =
    // "ab", b = "b" the row starts as 0 1, becomes 1 1 after 'a' and 2 1 after 'b', so the
    // distance is 1.
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
      diagonal = above;
    }
  }
  return row[b.size()];
}

std::string Corner(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

}  // namespace

const char* KindName(EntryKind kind) {
  switch (kind) {
    case EntryKind::kKeyedPicture:
      return "keyed picture";
    case EntryKind::kPlainPicture:
      return "plain picture";
    case EntryKind::kEffect:
      return "effect";
    case EntryKind::kMusic:
      return "music";
    case EntryKind::kClip:
      return "clip";
    case EntryKind::kFont:
      return "font";
    case EntryKind::kText:
      break;
  }
  return "story text";
}

bool IsPicture(EntryKind kind) {
  return kind == EntryKind::kKeyedPicture || kind == EntryKind::kPlainPicture;
}

const std::vector<CatalogEntry>& Catalog() {
  static const std::vector<CatalogEntry> catalog = MakeCatalog();
  return catalog;
}

// A linear scan in which the first match wins. The result points into the static catalog, so
// callers may keep it but must not free it.
const CatalogEntry* FindEntry(const std::string& name) {
  const std::string wanted = Folded(name);
  for (const CatalogEntry& entry : Catalog()) {
    if (platform::FoldCase(entry.name) == wanted) return &entry;
  }
  return nullptr;
}

std::string NearestName(const std::string& name) {
  const std::string wanted = Folded(name);
  std::string best;
  size_t bestDistance = SIZE_MAX;
  for (const CatalogEntry& entry : Catalog()) {
    const size_t distance = EditDistance(wanted, platform::FoldCase(entry.name));
    // The strict comparison lets the earlier catalog entry win a tie. There is no upper limit on
    // the distance, so even a wildly wrong name gets a suggestion.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = entry.name;
    }
  }
  return best;
}

// Cells take precedence: when both cell sides are set, pieces and the parts note are not
// mentioned. The divisions are integer, so 640 x 280 with cells of 80 x 140 gives 8 a row and 2
// rows, and a partial cell at an edge is not counted.
std::string DrawnText(const CatalogEntry& entry) {
  if (!entry.picture) return "";
  const PictureFile& file = *entry.picture;
  if (file.cellWidth > 0 && file.cellHeight > 0) {
    return "cells " + std::to_string(file.cellWidth) + " x " + std::to_string(file.cellHeight) +
           " (" + std::to_string(file.width / file.cellWidth) + " a row, " +
           std::to_string(file.height / file.cellHeight) + " rows)";
  }
  // parts is read through its first character, so it must point to a string; an empty one means
  // there is no note to show.
  if (entry.pieces.empty()) return *file.parts ? file.parts : "the whole picture";
  std::string text;
  for (const PicturePiece* piece : entry.pieces) {
    if (!text.empty()) text += "; ";
    text += std::string(piece->what) + " " + Corner(piece->left, piece->top) + "-" +
            Corner(piece->right, piece->bottom);
  }
  if (*file.parts) text += std::string("; ") + file.parts;
  return text;
}

}  // namespace content_tool
