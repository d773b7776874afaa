// The three top-menu pages: the same night-city page with one of its three
// items lit (new game, a load item that does nothing yet, options).
#include <string>

#include "tools/assets/art/frontend/frontend_art.h"
#include "tools/assets/art/frontend/frontend_paint.h"
#include "tools/assets/art/frontend/menu_parts.h"

namespace assets::frontend {
namespace {

struct MenuItem {
  const char* caption;
  const char* note;         // small line inside the plate, or empty
  const char* description;  // the line at the foot of the page while lit
};

constexpr MenuItem kItems[3] = {
    {"NEW GAME", "", "Begin Part I at the Oklas Hotel."},
    {"LOAD GAME", "NOT AVAILABLE YET", "There are no saved games yet: this item does nothing."},
    {"OPTIONS", "", "Effects volume, game speed and joystick."},
};

void DrawPage(const AssetContext& context, int lit) {
  Canvas canvas = NewCanvas(640, 480);
  cairo_t* cr = canvas.cr.get();
  MenuBackdrop(canvas, 300);
  SmallLogo(cr, 320, 118, 64);
  GlassPanel(cr, 170, 196, 300, 220);
  for (int i = 0; i < 3; ++i) {
    const double y = 214 + i * 64;
    const bool on = i == lit;
    ItemPlate(cr, 190, y, 260, 46, on);
    Lettering caption = CaptionStyle(on, 21);
    const bool hasNote = kItems[i].note[0] != 0;
    Letter(cr, kItems[i].caption, 320, y + (hasNote ? 24 : 31), Align::Centre, caption);
    if (hasNote) {
      Lettering note = NoteStyle(on ? 0xffc870 : 0x8a7a60, 10);
      Letter(cr, kItems[i].note, 320, y + 39, Align::Centre, note);
    }
    if (on) Pointers(cr, 190, y, 260, 46);
  }
  Lettering description = NoteStyle(0xd8e4f4, 13);
  description.bold = false;
  Letter(cr, kItems[lit].description, 320, 442, Align::Centre, description);
  KeyHints(cr, "\u2191 \u2193  SELECT        ENTER  CONFIRM", 466);
  AddGrain(canvas, 0.04, 301);
  SaveFrontPicture(context, std::string(".\\stn001\\topmenu") + char('1' + lit) + ".stg", canvas,
                   false);
  FreeCanvas(canvas);
}

}  // namespace

void DrawTopMenuPages(const AssetContext& context) {
  for (int lit = 0; lit < 3; ++lit) DrawPage(context, lit);
}

}  // namespace assets::frontend
