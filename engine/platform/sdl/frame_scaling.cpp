/*
 * Draws rows of an RGB565 frame, scaled and converted, into a 16- or 32-bit pixel buffer. The
 * costly work is done ahead: a colour table holds the output pixel for each source value, and a
 * layout holds which source column and rows feed the output. The table must be rebuilt when the
 * pixel format changes, and the layout when the target rectangle does.
 */
#include "engine/platform/sdl/frame_scaling.h"

#include <cstring>

#include "engine/platform/platform.h"
#include "engine/platform/png_writer.h"

namespace platform {

namespace {

// Each source pixel written Scale times; a fixed count lets the compiler
// unroll the copies.
template <typename Pixel, int Scale>
void RepeatPixels(const uint16_t* source, const uint32_t* table, Pixel* out) {
  for (int x = 0; x < kScreenWidth; ++x) {
    const Pixel value = static_cast<Pixel>(table[source[x]]);
    for (int i = 0; i < Scale; ++i) out[i] = value;
    out += Scale;
  }
}

template <typename Pixel>
void ScaleRow(const uint16_t* source, const ScaleLayout& layout, const uint32_t* table,
              Pixel* out) {
  // Scales 1 to 3 need no column lookup; other sizes, larger whole scales included, go through
  // sourceColumn.
  switch (layout.wholeScale) {
    case 1:
      return RepeatPixels<Pixel, 1>(source, table, out);
    case 2:
      return RepeatPixels<Pixel, 2>(source, table, out);
    case 3:
      return RepeatPixels<Pixel, 3>(source, table, out);
    default:
      break;
  }
  for (int x = 0; x < layout.rect.w; ++x) {
    out[x] = static_cast<Pixel>(table[source[layout.sourceColumn[x]]]);
  }
}

template <typename Pixel>
void ScaleRowsAs(const uint16_t* frame, int first, int count, const ScaleLayout& layout,
                 const uint32_t* table, uint8_t* pixels, int pitchBytes) {
  const size_t rowBytes = static_cast<size_t>(layout.rect.w) * sizeof(Pixel);
  // Rows in the layout count from the top of the rectangle, so origin is its corner. The pitch is
  // in bytes, hence the byte pointer.
  uint8_t* origin = pixels + static_cast<ptrdiff_t>(layout.rect.y) * pitchBytes +
                    static_cast<ptrdiff_t>(layout.rect.x) * static_cast<ptrdiff_t>(sizeof(Pixel));
  for (int row = first; row < first + count; ++row) {
    // Source row r fills output rows top up to, but not including, bottom. At height 720, row 0
    // fills 0 and 1, and row 1 fills 2. At height 240, row 1 starts and ends at 1, so it is left
    // out.
    const int top = layout.firstOutputRow[row];
    const int bottom = layout.firstOutputRow[row + 1];
    if (top == bottom) continue;  // a row the shrunken picture leaves out
    uint8_t* line = origin + static_cast<ptrdiff_t>(top) * pitchBytes;
    ScaleRow(frame + static_cast<size_t>(row) * kScreenWidth, layout, table,
             reinterpret_cast<Pixel*>(line));
    // Repeated rows are copied from the finished line, so each source row is converted once.
    for (int y = top + 1; y < bottom; ++y) {
      std::memcpy(origin + static_cast<ptrdiff_t>(y) * pitchBytes, line, rowBytes);
    }
  }
}

}  // namespace

bool BuildColourTable(const SDL_PixelFormat& format, ColourTable& table) {
  // Cleared first, so a refused format leaves no entries from an earlier one.
  table = ColourTable{};
  if (format.BytesPerPixel != 2 && format.BytesPerPixel != 4) return false;
  table.format = format.format;
  table.bytesPerPixel = format.BytesPerPixel;
  // One entry for every 16-bit value, so a lookup by source pixel cannot run past the table.
  table.entries.resize(65536);
  for (uint32_t p = 0; p < 65536; ++p) {
    table.entries[p] =
        SDL_MapRGB(&format, Expand5(p >> 11), Expand6((p >> 5) & 0x3F), Expand5(p & 0x1F));
  }
  return true;
}

ScaleLayout MakeScaleLayout(const FrameRect& rect) {
  ScaleLayout layout;
  layout.rect = rect;
  if (rect.w <= 0 || rect.h <= 0) {
    layout.rect = FrameRect{};
    layout.firstOutputRow.assign(kScreenHeight + 1, 0);
    return layout;
  }
  // Both sides must agree: 1280 x 960 is scale 2, but 1280 x 720 is not whole, since 2 * 480 is
  // 960.
  if (rect.w % kScreenWidth == 0 && rect.w / kScreenWidth * kScreenHeight == rect.h) {
    layout.wholeScale = rect.w / kScreenWidth;
  }
  layout.sourceColumn.resize(static_cast<size_t>(rect.w));
  for (int x = 0; x < rect.w; ++x) {
    // x stays below w, so the column is at most 639.
    layout.sourceColumn[x] = static_cast<int>(static_cast<int64_t>(x) * kScreenWidth / rect.w);
  }
  // Output row y shows source row y * 480 / h, so source row r starts at
  // the first y with y * 480 / h >= r: ceil(r * h / 480).
  layout.firstOutputRow.resize(kScreenHeight + 1);
  // The extra entry at 480 equals the height and closes the last source row, which reads the entry
  // after its own.
  for (int r = 0; r <= kScreenHeight; ++r) {
    layout.firstOutputRow[r] =
        static_cast<int>((static_cast<int64_t>(r) * rect.h + kScreenHeight - 1) / kScreenHeight);
  }
  return layout;
}

// The frame must be tightly packed, 640 pixels a row, as is the copy TakeChangedRows keeps. first
// and count must stay within its 480 rows, as they index the frame and layout directly.
void ScaleRows(const uint16_t* frame, int first, int count, const ScaleLayout& layout,
               const ColourTable& table, uint8_t* pixels, int pitchBytes) {
  if (layout.rect.w <= 0 || count <= 0) return;
  if (table.bytesPerPixel == 4) {
    ScaleRowsAs<uint32_t>(frame, first, count, layout, table.entries.data(), pixels, pitchBytes);
  } else if (table.bytesPerPixel == 2) {
    ScaleRowsAs<uint16_t>(frame, first, count, layout, table.entries.data(), pixels, pitchBytes);
  }
}

}  // namespace platform
