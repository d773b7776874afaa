// gallery.png: a contact sheet of every picture the game opens, at full
// size with its name, size and key mode under it, so all the art can be
// looked at in one place. Keyed pictures stand on a checkerboard so their
// transparent black shows; sprite sheets get a thin grid of their cells or
// source rectangles. Pictures not (yet) generated show as a labelled frame.
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "game/content/picture_files.h"
#include "tools/assets/art/canvas.h"
#include "tools/assets/art/gallery/gallery_rects.h"
#include "tools/assets/cairo_owned.h"
#include "tools/assets/generators.h"
#include "tools/zgf/zgf_writer.h"

namespace assets {
namespace {

// A wrapping limit, not a hard one: a single wider tile still gets a row to itself and makes the
// sheet wider.
constexpr int kMaxWidth = 3600;
constexpr int kMargin = 14;
// Must hold both text lines, whose baselines Label puts 16 and 31 below the picture.
constexpr int kLabelHeight = 38;
constexpr int kHeaderHeight = 50;
// Leaves room for the text under narrow pictures.
constexpr int kMinCellWidth = 220;

struct Tile {
  PictureFile file;
  zgf::Picture picture;
  bool loaded = false;
  bool spriteSheet = false;
  // LayOut sets x and y. The size comes from the loaded picture, or from a clamped listed size
  // when there is none.
  int x = 0, y = 0, width = 0, height = 0;  // the picture's place on the sheet
};

// Compares the names as text, since equal names need not share one pointer.
bool IsCharacterPicture(const PictureFile& file) {
  for (const PictureFile& c : CharacterPictureFiles())
    if (std::string(c.name) == file.name) return true;
  return false;
}

// Rows of tiles, left to right, each row as high as its tallest tile.
int LayOut(std::vector<Tile>& tiles, int& sheetWidth) {
  int x = kMargin, y = kHeaderHeight, rowHeight = 0;
  sheetWidth = 0;
  for (Tile& tile : tiles) {
    const int cell = std::max(tile.width, kMinCellWidth);
    // The second test stops a tile that is too wide from wrapping out of an empty row. With tiles
    // 640 wide the x values are 14, 668, 1322, 1976 and 2630; a sixth would need 3284 + 640 + 14 =
    // 3938, so it starts a new row. If the row was 480 high, y goes from 50 to 582.
    if (x + cell + kMargin > kMaxWidth && x > kMargin) {
      x = kMargin;
      y += rowHeight + kLabelHeight + kMargin;
      rowHeight = 0;
    }
    tile.x = x;
    tile.y = y;
    x += cell + kMargin;
    // x already includes the margin to the right of the tile.
    sheetWidth = std::max(sheetWidth, x);
    rowHeight = std::max(rowHeight, tile.height);
  }
  // The last row is added here because the loop adds a row's height only on wrapping. With no
  // tiles the result is 102.
  return y + rowHeight + kLabelHeight + kMargin;
}

// Writes into the surface's memory behind cairo's back, so the caller must flush before and mark
// it dirty after. Only for loaded tiles: a placeholder has a size but no pixels to read.
void PutPixels(unsigned char* data, int stride, const Tile& tile) {
  for (int y = 0; y < tile.height; ++y) {
    // The stride counts bytes, so the row is found on the byte pointer before the cast.
    uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(tile.y + y) * stride);
    for (int x = 0; x < tile.width; ++x) {
      const uint16_t v = tile.picture.pixels[static_cast<size_t>(y) * tile.width + x];
      uint32_t rgb;
      if (tile.file.keyMode == 1 && v == 0) {
        // Squares of 8 pixels, counted from the tile's own corner.
        rgb = ((x / 8 + y / 8) & 1) ? 0x5c5c64 : 0x3a3a40;  // transparent
      } else {
        const uint32_t r = (v >> 11) & 31, g = (v >> 5) & 63, b = v & 31;
        // Repeats the top bits in the low ones so that the full range is reached: red 31 gives 248
        // | 7 = 255, and 16 gives 128 | 4 = 132.
        rgb = ((r << 3 | r >> 2) << 16) | ((g << 2 | g >> 4) << 8) | (b << 3 | b >> 2);
      }
      row[tile.x + x] = 0xFF000000u | rgb;
    }
  }
}

void Overlays(cairo_t* cr, const Tile& tile) {
  cairo_set_line_width(cr, 1);
  if (tile.spriteSheet && tile.file.width % kSpriteCellWidth == 0 &&
      std::string(tile.file.name).find("mana") != std::string::npos) {
    SetRgb(cr, 0xffe040, 0.7);
    for (int cx = kSpriteCellWidth; cx < tile.width; cx += kSpriteCellWidth) {
      cairo_move_to(cr, tile.x + cx + 0.5, tile.y);
      cairo_line_to(cr, tile.x + cx + 0.5, tile.y + tile.height);
    }
    for (int cy = kSpriteCellHeight; cy < tile.height; cy += kSpriteCellHeight) {
      cairo_move_to(cr, tile.x, tile.y + cy + 0.5);
      cairo_line_to(cr, tile.x + tile.width, tile.y + cy + 0.5);
    }
    cairo_stroke(cr);
  }
  for (const NamedRect& rect : KnownRects(tile.file.name)) {
    SetRgb(cr, 0x40ff90, 0.8);
    // Right and bottom are exclusive: a rectangle from 10 to 42 is stroked from 10.5 to 41.5 and
    // marks columns 10 and 41.
    cairo_rectangle(cr, tile.x + rect.left + 0.5, tile.y + rect.top + 0.5,
                    rect.right - rect.left - 1, rect.bottom - rect.top - 1);
    cairo_stroke(cr);
  }
}

void Label(cairo_t* cr, const Tile& tile) {
  SetRgb(cr, tile.loaded ? 0x8890a0 : 0xff5050);
  cairo_set_line_width(cr, 1);
  if (!tile.loaded) {
    const double dash[] = {6, 4};
    cairo_set_dash(cr, dash, 2, 0);
  }
  // Half a pixel outside, so the frame covers none of the picture: at x 14 and width 100 it marks
  // columns 13 and 114.
  cairo_rectangle(cr, tile.x - 0.5, tile.y - 0.5, tile.width + 1, tile.height + 1);
  cairo_stroke(cr);
  // The context is shared by all tiles, so a dash left on would carry over to the next ones.
  cairo_set_dash(cr, nullptr, 0, 0);
  if (!tile.loaded) {
    SelectFont(cr, "DejaVu Sans", 14, true);
    const double w = TextWidth(cr, "NOT GENERATED");
    DrawText(cr, "NOT GENERATED", tile.x + (tile.width - w) / 2, tile.y + tile.height / 2.0 + 5);
  }
  SelectFont(cr, "DejaVu Sans Mono", 13, true);
  SetRgb(cr, 0xf0f2f8);
  DrawText(cr, tile.file.name, tile.x, tile.y + tile.height + 16);
  SelectFont(cr, "DejaVu Sans", 11, false);
  SetRgb(cr, 0xa0a8b8);
  char line[96];
  std::snprintf(line, sizeof line, "%d x %d%s", tile.file.width, tile.file.height,
                tile.file.keyMode == 1 ? ", key 1 (black transparent)" : ", no key");
  DrawText(cr, line, tile.x, tile.y + tile.height + 31);
}

bool WriteRgbPng(const std::string& path, cairo_surface_t* surface) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // The order of the tests matters: png_jmpbuf needs a valid png, so setjmp is reached only once
  // both structures exist.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  png_init_io(png, file);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> row(static_cast<size_t>(width) * 3);
  for (int y = 0; y < height; ++y) {
    const uint32_t* in = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      // Shifting the 32-bit value gives PNG's red, green, blue byte order whatever the machine's
      // own byte order.
      row[x * 3] = (in[x] >> 16) & 0xFF;
      row[x * 3 + 1] = (in[x] >> 8) & 0xFF;
      row[x * 3 + 2] = in[x] & 0xFF;
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered bytes may reach the disk only now, so a full disk can first show up here.
  return std::fclose(file) == 0;
}

}  // namespace

// Reads and measures all pictures first, because the surface cannot be created until LayOut knows
// the sheet's size.
void GenerateGallery(const AssetContext& context) {
  std::vector<Tile> tiles;
  int missing = 0;
  for (const PictureFile& file : AllPictureFiles()) {
    Tile tile;
    tile.file = file;
    std::string error;
    // A failed read is not fatal: the error text is dropped and the tile becomes a placeholder.
    tile.loaded = zgf::Read(context.outDir + "/" + RelativeContentPath(file.name), tile.picture, error);
    if (tile.loaded) {
      tile.width = tile.picture.width;
      tile.height = tile.picture.height;
    } else {
      ++missing;
      // Keeps placeholders readable yet small: a listed width of 2000 becomes 640, one of 16
      // becomes 120.
      tile.width = std::clamp(file.width, 120, 640);
      tile.height = std::clamp(file.height, 60, 480);
    }
    tile.spriteSheet = file.keyMode == 1 && IsCharacterPicture(file);
    tiles.push_back(std::move(tile));
  }
  int width = 0;
  const int height = LayOut(tiles, width);
  // Gives the title room even when there are few tiles or none.
  width = std::max(width, 640);
  CairoSurface ownedSurface = ImageSurface(CAIRO_FORMAT_RGB24, width, height);
  cairo_surface_t* surface = ownedSurface.get();
  CairoContext ownedContext = ContextFor(surface);
  cairo_t* cr = ownedContext.get();
  SetRgb(cr, 0x1c1e24);
  cairo_paint(cr);
  // Finishes cairo's pending drawing before PutPixels touches the memory; the mark_dirty below
  // makes cairo notice the new pixels.
  cairo_surface_flush(surface);
  for (const Tile& tile : tiles)
    if (tile.loaded)
      PutPixels(cairo_image_surface_get_data(surface), cairo_image_surface_get_stride(surface), tile);
  cairo_surface_mark_dirty(surface);
  // A second pass, so that cairo's drawing never alternates with the direct writes and the lines
  // land on top of the pictures.
  for (const Tile& tile : tiles) {
    if (tile.loaded) Overlays(cr, tile);
    Label(cr, tile);
  }
  SelectFont(cr, "DejaVu Sans", 22, true);
  SetRgb(cr, 0xffffff);
  char title[128];
  // The first number counts all tiles, including those not generated.
  std::snprintf(title, sizeof title, "Tarvola: %zu pictures, %d not generated", tiles.size(),
                missing);
  DrawText(cr, title, kMargin, 32);
  // Drawing is over; the flush then makes sure the pixels are in memory before WriteRgbPng reads
  // them.
  ownedContext.reset();
  cairo_surface_flush(surface);
  const std::string path = context.outDir + "/gallery.png";
  // A failed write is reported on stderr only; the caller gets no result.
  if (!WriteRgbPng(path, surface))
    std::fprintf(stderr, "tarvola-assets: cannot write %s\n", path.c_str());
}

}  // namespace assets
