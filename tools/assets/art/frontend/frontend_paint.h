// Painting helpers shared by the front end's pictures: the night-city
// palette, lettering with glow and bevel, metal panels, grain.
#pragma once

#include <cstdint>
#include <string>

#include "tools/assets/art/canvas.h"

namespace assets::frontend {

// The front end's palette: Tarvola at night, steel blue with cyan light and
// a warm amber accent.
inline constexpr uint32_t kNightTop = 0x05060f;
inline constexpr uint32_t kNightLow = 0x1c1838;
inline constexpr uint32_t kDuskGlow = 0x6a2f5c;
inline constexpr uint32_t kSteelDark = 0x141c2c;
inline constexpr uint32_t kSteel = 0x2c3a54;
inline constexpr uint32_t kSteelLight = 0x7f93b6;
inline constexpr uint32_t kCyan = 0x52e0ff;
inline constexpr uint32_t kCyanDeep = 0x1386b8;
inline constexpr uint32_t kAmber = 0xffb347;
inline constexpr uint32_t kInk = 0x04060c;

// Writes the picture and, when TARVOLA_ART_PREVIEW names a folder, a PNG of
// it there for looking at (the content itself does not depend on it).
void SaveFrontPicture(const AssetContext& context, const std::string& gameName,
                      const Canvas& canvas, bool keyed);

// Adds film grain to every inked pixel (keeps transparency).
void AddGrain(Canvas& canvas, double amount, uint32_t seed);
// Darkens towards the edges: strength 0..1 at the corners.
void Vignette(Canvas& canvas, double strength);

// A brushed-metal panel: vertical gradient, light top edge, dark bottom
// edge, fine horizontal brushing.
void MetalPanel(cairo_t* cr, double x, double y, double w, double h, double r, uint32_t top,
                uint32_t bottom, uint32_t rim);

enum class Align { Left, Centre, Right };

struct Lettering {
  const char* face = "DejaVu Sans";
  double size = 20;
  bool bold = true;
  uint32_t fillTop = 0xffffff;  // vertical gradient over the letters
  uint32_t fillBottom = 0xc0c8d8;
  bool chrome = false;  // a bright upper half over a darker lower half, like polished metal
  uint32_t outline = kInk;
  double outlineWidth = 2.0;
  uint32_t glow = kCyan;
  double glowRadius = 0;  // 0: no glow
  double glowAlpha = 0.5;
  double spacing = 0;     // extra pixels between letters
};

// Draws text whose baseline is at y, aligned at x; returns its width.
double Letter(cairo_t* cr, const std::string& text, double x, double y, Align align,
              const Lettering& style);
double LetteringWidth(cairo_t* cr, const std::string& text, const Lettering& style);

// A night skyline band: buildings with lit windows between x 0 and width,
// drawn again one width to each side when wrap is set so the band tiles.
struct SkylineLayer {
  uint32_t seed;
  double baseY;       // the ground line
  double minHeight, maxHeight;
  double minWidth, maxWidth;
  uint32_t bodyTop, bodyBottom;
  double windowChance;  // 0..1 share of lit windows
  double windowAlpha;
};
void Skyline(cairo_t* cr, double width, const SkylineLayer& layer, bool wrap);

// Stars: small dots of varying brightness in (x, y, w, h), skipping the
// region (sx, sy, sw, sh) when sw > 0.
void Stars(cairo_t* cr, double x, double y, double w, double h, int count, uint32_t seed,
           double sx = 0, double sy = 0, double sw = 0, double sh = 0);

// The Mainterm Center: the tall stepped tower at the heart of the city, its
// foot at (centreX, groundY), height h.
void MaintermTower(cairo_t* cr, double centreX, double groundY, double h, double alpha);

// The night-city backdrop of the menu pages: sky, skyline, tower, haze.
void MenuBackdrop(Canvas& canvas, uint32_t seed);

}  // namespace assets::frontend
