/*
 * Carries out the tool's subcommands, which callers reach through the table returned by
 * Commands(). Each handler gets its arguments as strings and returns the exit code, 0 for success
 * and 1 for failure. Except in list, handlers index their arguments without checking the count, so
 * the caller must enforce the limits in the table first. File names are resolved through the
 * catalog before any file is touched, and import writes only after its checks have passed.
 */
#include "tools/content/content_commands.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/display/zgf_loader.h"
#include "game/content/story_text_file.h"
#include "tools/content/content_catalog.h"
#include "tools/content/content_files.h"
#include "tools/content/mod_check.h"
#include "tools/zgf/png_convert.h"

namespace content_tool {
namespace {

// Returns 1 so that a handler can report and leave in one statement. Messages go to stderr, which
// keeps them out of a listing redirected from stdout.
int Fail(const std::string& message) {
  std::fprintf(stderr, "tarvola-content: %s\n", message.c_str());
  return 1;
}

// Sets error only when it returns null, so callers test the pointer and not the string.
const CatalogEntry* KnownEntry(const std::string& name, std::string& error) {
  const CatalogEntry* entry = FindEntry(name);
  if (!entry) {
    error = "the game opens no file " + name + " (nearest: " + NearestName(name) + ")";
  }
  return entry;
}

// Counts bytes, not screen columns, and leaves text already at or over the width as it is.
std::string Padded(std::string text, size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

int List(const std::vector<std::string>& arguments) {
  const bool markdown = !arguments.empty() && arguments[0] == "--markdown";
  if (!arguments.empty() && !markdown) return Fail("list takes only --markdown");
  struct Row {
    std::string cells[5];
  };
  // The header is row 0 of the same list, so it takes part in the column widths; the loop below
  // tells it apart by r == 0.
  std::vector<Row> rows{{{"NAME", "KIND", "SIZE OR FORMAT", "WHERE IT SHOWS", "WHAT IS DRAWN"}}};
  for (const CatalogEntry& entry : Catalog()) {
    rows.push_back(
        {{entry.name, KindName(entry.kind), SizeOrFormat(entry), entry.shows, DrawnText(entry)}});
  }
  size_t widths[5] = {};
  for (const Row& row : rows) {
    for (int i = 0; i < 5; ++i) widths[i] = std::max(widths[i], row.cells[i].size());
  }
  for (size_t r = 0; r < rows.size(); ++r) {
    std::string line;
    for (int i = 0; i < 5; ++i) {
      const std::string& cell = rows[r].cells[i];
      if (markdown) {
        // Names are set as code in Markdown, except in the header row.
        line += "| " + (i == 0 && r > 0 ? "`" + cell + "`" : cell) + " ";
      } else {
        // Two spaces separate the columns. The last cell is not padded, as nothing follows it.
        line += i == 4 ? cell : Padded(cell, widths[i] + 2);
      }
    }
    // Only the plain layout can end in spaces, left by padding before an empty last cell; the
    // trimming below removes them. A Markdown line ends in its closing bar and is left alone.
    if (markdown) line += "|";
    while (!line.empty() && line.back() == ' ') line.pop_back();
    std::printf("%s\n", line.c_str());
    // Markdown needs this delimiter row directly after the header to recognise a table; it has one
    // group of dashes for each of the five columns.
    if (markdown && r == 0) std::printf("|---|---|---|---|---|\n");
  }
  return 0;
}

// Judges success by ec, because create_directories also returns false when the folders already
// exist, which is fine here.
bool MakeParentFolders(const std::string& path, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  if (ec) error = "cannot make the folder for " + path + ": " + ec.message();
  return !ec;
}

int Extract(const std::vector<std::string>& arguments) {
  std::string error;
  const CatalogEntry* entry = KnownEntry(arguments[0], error);
  if (!entry) return Fail(error);
  const std::string& out = arguments[1];
  const std::string source = GamePath(*entry);
  if (!IsPicture(entry->kind)) {
    std::vector<uint8_t> bytes;
    // The chain stops at the first failure, so nothing is written after a failed read and error
    // describes the step that failed.
    if (!zgf::ReadFile(source, bytes, error) || !zgf::WriteFile(out, bytes, error)) {
      return Fail(error);
    }
    return 0;
  }
  zgf::Picture picture;
  std::vector<uint8_t> png;
  if (!zgf::Read(source, picture, error) || !zgf::EncodePng(picture, png, error) ||
      !zgf::WriteFile(out, png, error)) {
    return Fail(error);
  }
  return 0;
}

// A picture for the mod: the size the game draws it at, RGB565, and for a
// keyed picture black only where the PNG is pure black.
int ImportPicture(const CatalogEntry& entry, const std::string& in, const std::string& target) {
  // rgb receives the PNG's colours before rounding. It is needed further down because a pixel that
  // has become 0 in RGB565 no longer shows whether it was pure black or merely dark.
  std::vector<uint8_t> bytes, rgb;
  zgf::Picture picture;
  size_t changed = 0;
  std::string error;
  if (!zgf::ReadFile(in, bytes, error) ||
      !zgf::DecodePng(in, bytes, picture, error, &changed, &rgb)) {
    return Fail(error);
  }
  // The size must match exactly; nothing is scaled or cropped.
  if (picture.width != entry.picture->width || picture.height != entry.picture->height) {
    return Fail(in + " is " + std::to_string(picture.width) + " x " +
                std::to_string(picture.height) + "; the game draws " + entry.name + " at " +
                std::to_string(entry.picture->width) + " x " +
                std::to_string(entry.picture->height));
  }
  size_t lifted = 0;
  if (entry.kind == EntryKind::kKeyedPicture) {
    // Dark ink that rounds to 0 would turn transparent: it is kept just
    // above black, the darkest blue, which draws.
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
      // rgb holds three bytes a pixel in the same order as picture.pixels. A PNG colour of (3,1,3)
      // rounds to 0 but is not pure black, so it is stored as 0x0001 and counted; (0,0,0) stays 0
      // and transparent.
      const bool pureBlack = rgb[i * 3] == 0 && rgb[i * 3 + 1] == 0 && rgb[i * 3 + 2] == 0;
      if (picture.pixels[i] == 0 && !pureBlack) {
        picture.pixels[i] = 0x0001;
        ++lifted;
      }
    }
  }
  // Runs after the lifting, so it judges the pixels as they would be written: dark ink that was
  // just raised no longer passes for transparent black.
  const std::vector<std::string> keyProblems = KeyedBlackProblems(entry, picture);
  for (const std::string& problem : keyProblems) {
    std::fprintf(stderr, "tarvola-content: %s %s\n", in.c_str(), problem.c_str());
  }
  // Every problem is printed before giving up, so the modder can mend them all in one go.
  if (!keyProblems.empty()) return 1;
  // The folders are made only now, so a refused picture leaves no empty folders in the mod.
  if (!MakeParentFolders(target, error) || !zgf::Write(target, picture, error)) {
    return Fail(error);
  }
  std::printf("%s: %s, %d x %d\n", target.c_str(), KindName(entry.kind), picture.width,
              picture.height);
  // The notes on changed and lifted pixels are information only; the import has succeeded and
  // still returns 0.
  if (changed > 0) {
    std::printf(
        "  %zu pixel(s) change colour a little: RGB565 keeps 5 bits of red and blue, 6 of "
        "green\n",
        changed);
  }
  if (lifted > 0) {
    std::printf(
        "  %zu near-black pixel(s) kept visible as the darkest blue; only pure black is "
        "transparent\n",
        lifted);
  }
  return 0;
}

int Import(const std::vector<std::string>& arguments) {
  const std::string& in = arguments[0];
  std::string error;
  const CatalogEntry* entry = KnownEntry(arguments[1], error);
  if (!entry) return Fail(error);
  // Uses the catalog's spelling of the name, not the one typed, so an argument in another case
  // still lands under the name that list prints.
  const std::string target = arguments[2] + "/" + entry->name;
  if (IsPicture(entry->kind)) return ImportPicture(*entry, in, target);
  // Sounds, clips and fonts go in as they are, once the game would take them.
  const std::vector<std::string> problems = FileProblems(*entry, in);
  // These bytes are not converted on the way in, so any problem found refuses the file as a whole.
  for (const std::string& problem : problems) {
    std::fprintf(stderr, "tarvola-content: %s %s\n", in.c_str(), problem.c_str());
  }
  if (!problems.empty()) return 1;
  std::vector<uint8_t> bytes;
  if (!zgf::ReadFile(in, bytes, error) || !MakeParentFolders(target, error) ||
      !zgf::WriteFile(target, bytes, error)) {
    return Fail(error);
  }
  std::printf("%s: %s\n", target.c_str(), KindName(entry->kind));
  return 0;
}

int Check(const std::vector<std::string>& arguments) {
  const std::string& mod = arguments[0];
  struct stat info {};
  // stat follows symbolic links, so MODDIR itself may be a link to a folder. A missing path makes
  // stat fail and gets the same message as a plain file.
  if (::stat(mod.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    return Fail(mod + " is not a folder");
  }
  int files = 0;
  const std::vector<std::string> problems = CheckMod(mod, files);
  // The report goes to stdout, as it is this command's result, whereas import sends its problems
  // to stderr. The mod folder and a slash are put in front, so each problem text has to start with
  // a path inside the mod.
  for (const std::string& problem : problems) std::printf("%s/%s\n", mod.c_str(), problem.c_str());
  if (!problems.empty()) {
    std::printf("%s: %zu problem(s) in %d file(s); the game uses its own file (or line) for each\n",
                mod.c_str(), problems.size(), files);
    return 1;
  }
  std::printf("%s: %d file(s), the game takes them all\n", mod.c_str(), files);
  return 0;
}

int ExportText(const std::vector<std::string>& arguments) {
  // Has no value until StoryLanguageNamed succeeds, so it must not be read before that test.
  StoryLanguage language;
  if (!StoryLanguageNamed(arguments[0], language)) {
    return Fail("export-text takes en or ko, not " + arguments[0]);
  }
  const std::string text = ExportStoryText(language);
  std::string error;
  // The text is copied byte for byte into a vector because WriteFile takes bytes; its UTF-8 is not
  // altered.
  if (!zgf::WriteFile(arguments[1], std::vector<uint8_t>(text.begin(), text.end()), error)) {
    return Fail(error);
  }
  return 0;
}

// The two numbers in each row are the fewest and most arguments. They must agree with what the
// handler indexes: Import reads arguments[0] to arguments[2], hence 3, 3, while list may run with
// none. A new command needs its handler defined above and a row here.
constexpr Command kCommands[] = {
    {"list", "[--markdown]",
     "every file the game opens: kind, size or format, where, what is drawn",
     "Prints a line for every content file the game opens: its name inside the content\n"
     "folder, its kind (keyed picture: black is transparent; plain picture; effect; music;\n"
     "clip; font), its size in pixels or its sound format, where it shows and which\n"
     "rectangles of it the game draws. --markdown prints the same as a Markdown table.",
     0, 1, List},
    {"extract", "NAME OUT", "a picture of the game as PNG (other files copied as they are)",
     "Writes the game's own file NAME (as list prints it; any case) to OUT: a picture as\n"
     "an 8-bit RGB PNG, a sound, clip or font as it is.",
     2, 2, Extract},
    {"import", "IN NAME MODDIR", "a PNG (or sound, clip, font) into a mod as the game's NAME",
     "Puts IN into the mod folder MODDIR as the game's file NAME. A PNG must have the\n"
     "size the game draws NAME at; its colours are rounded to RGB565 (the tool says how\n"
     "many pixels change); in a keyed picture only pure black (0,0,0) is transparent, so\n"
     "near-black ink is kept as the darkest blue, and a picture or a hero cell without\n"
     "pure black is refused. Sounds, clips and fonts are copied as they are once the\n"
     "game would play them. Exit 1 when IN is refused (nothing is written then).",
     3, 3, Import},
    {"check", "MODDIR", "every file of a mod, checked as the game will read it",
     "Looks at every file of the mod folder MODDIR as the game will read it and prints a\n"
     "line per problem: names the game does not open (with the nearest one it does),\n"
     "pictures of the wrong size or without the keyed black they need, sounds in a format\n"
     "the game cannot play, clips its decoder refuses, fonts of the wrong size, links,\n"
     "pipes and folders where files belong. Exit 1 when there is any problem.",
     1, 1, Check},
    {"export-text", "LANG FILE", "the story's text of en or ko, a line each, to start a mod from",
     "Writes the game's own story text of LANG (en or ko) to FILE as UTF-8: every talk box\n"
     "line, the speakers' names, the scene messages, the ending's lines and the prologue's\n"
     "credit and story lines, one a line in the order of the game's tables, each with its\n"
     "place and byte budget in a comment above it. Change lines (keep their number and\n"
     "order) and put the file in a mod as\n"
     "text/en.txt or text/ko.txt. A fan translation into a third language cannot be\n"
     "drawn: the fonts hold only Hangul syllables and ASCII.",
     2, 2, ExportText},
};

}  // namespace

// The span refers to the static table, so it stays valid for the whole run.
std::span<const Command> Commands() { return kCommands; }

// Gathers name, width and height from the catalog's pictures and hands them over in a single call.
// Sounds, clips, fonts and texts have a null picture and are passed over.
void UseGamePictureSizes() {
  std::vector<PictureSize> sizes;
  for (const CatalogEntry& entry : Catalog()) {
    if (entry.picture) {
      sizes.push_back({entry.picture->name, entry.picture->width, entry.picture->height});
    }
  }
  SetPictureSizes(sizes);
}

}  // namespace content_tool
