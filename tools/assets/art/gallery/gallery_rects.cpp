/*
 * Finds a picture's source rectangles by searching a constant table that pairs names with arrays.
 * The spans handed out view those arrays, which have static storage, so they stay valid for the
 * whole run.
 */
#include "tools/assets/art/gallery/gallery_rects.h"

#include <cstring>

namespace assets {
namespace {

constexpr NamedRect kTitle[] = {{0, 0, 550, 150}, {0, 160, 500, 250}};
// Bottoms are exclusive, so the first cell ends at row 49 and the second starts there: both
// include that row.
constexpr NamedRect kSwitch[] = {{0, 0, 300, 50}, {0, 49, 300, 150}};
constexpr NamedRect kTalkBox[] = {
    {0, 0, 520, 120}, {1, 381, 98, 479}, {101, 381, 198, 479}, {580, 0, 640, 140}};
// The enemy sheets: gunman, floor runner, grabber, hit spark, explosion,
// game-over banner and the system.
constexpr NamedRect kEnemies[] = {
    {0, 0, 59, 110},     {60, 0, 119, 110},   {120, 0, 179, 110},  {0, 130, 29, 160},
    {30, 130, 59, 160},  {60, 130, 89, 160},  {90, 130, 119, 160}, {0, 180, 39, 200},
    {40, 180, 90, 230},  {0, 180, 39, 210},   {180, 0, 259, 77},   {260, 0, 340, 77},
    {341, 0, 421, 77},   {422, 0, 502, 77},   {503, 0, 584, 77},   {0, 240, 280, 289},
    {0, 290, 280, 339},  {0, 340, 280, 389},  {0, 390, 280, 439},  {400, 140, 595, 453}};
constexpr NamedRect kWallet[] = {{0, 0, 20, 4}};

struct PictureRects {
  const char* name;
  std::span<const NamedRect> rects;
};

// Both enemy sheets share one array, so changing a cell there moves it for both.
constexpr PictureRects kKnown[] = {
    {".\\stn001\\title.stg", kTitle},       {".\\stn001\\submenu6.stg", kSwitch},
    {".\\common\\talkbox.stg", kTalkBox},   {".\\stn101\\enemy1.stg", kEnemies},
    {".\\stn101\\enemy2.stg", kEnemies},    {".\\stn101\\pocket1.stg", kWallet},
};

}  // namespace

std::span<const NamedRect> KnownRects(const char* gameName) {
  // The match is exact, including case and backslashes, and gameName must not be null.
  for (const PictureRects& known : kKnown)
    if (std::strcmp(known.name, gameName) == 0) return known.rects;
  // An unlisted name yields an empty span.
  return {};
}

}  // namespace assets
