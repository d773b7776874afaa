#include "engine/text/notice.h"

#include <cstring>

#include "engine/display/blit.h"
#include "engine/platform/display_device.h"
#include "engine/text/fonts.h"

NoticeState notice;

namespace {

// The system font of the notice is the game's own half-width font, drawn
// like a text-out of the classic device context: every pixel of each 8 x 16
// cell is written, ink in the text colour and the rest in the background.
void TextOut(platform::Surface& surface, uint8_t* pixels, int pitch, int x, int y,
             const char* text, size_t length) {
  for (size_t i = 0; i < length; ++i, x += 8) {
    const uint8_t* glyph =
        fonts.HalfWidthGlyphs + static_cast<uint8_t>(text[i]) * kHalfWidthGlyphBytes;
    for (int row = 0; row < 16; ++row) {
      const int py = y + row;
      if (py < 0 || py >= surface.height) continue;
      for (int column = 0; column < 8; ++column) {
        const int px = x + column;
        if (px < 0 || px >= surface.width) continue;
        const bool ink = (glyph[row] & (0x80 >> column)) != 0;
        const int32_t colour = ink ? kNoticeTextColour : kNoticeBackColour;
        uint8_t* pixel = pixels + static_cast<ptrdiff_t>(py) * pitch + 2 * px;
        pixel[0] = static_cast<uint8_t>(colour & 0xFF);
        pixel[1] = static_cast<uint8_t>(colour >> 8);
      }
    }
  }
}

}  // namespace

void ShowNotice(const char* text) {
  BltFast(display.backSurface, 0, 0, notice.waitSurface, Rect{0, 0, 640, 480},
          DDBLTFAST_NOCOLORKEY);
  // Like the device context it stands in for, a surface that cannot be
  // locked makes the text step do nothing and report nothing.
  uint16_t* pixels = nullptr;
  int pitch = 0;
  if (text && display.backSurface && platform::DeviceLock(*display.backSurface, pixels, pitch)) {
    const size_t length = std::strlen(text);
    TextOut(*display.backSurface, reinterpret_cast<uint8_t*>(pixels), pitch, NoticeX(length),
            kNoticeY, text, length);
    platform::DeviceUnlock(*display.backSurface);
  }
  FlipScreen();
}
