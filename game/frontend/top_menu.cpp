/*
 * Runs the menu one frame at a time: read the keys and stick, move the highlight by at most one
 * step a press, show that item's full-screen picture, then test for a confirm. The choice and the
 * held-over confirm live in the global menu, so both outlast a run; the movement latches start
 * afresh in each one.
 */
#include "game/frontend/top_menu.h"

#include "engine/audio/sound.h"
#include "engine/display/blit.h"
#include "engine/display/display.h"
#include "engine/display/zgf_loader.h"
#include "engine/input/joystick.h"
#include "engine/input/keys.h"
#include "game/frontend/effect_volume.h"
#include "game/frontend/screen.h"

MenuState menu;

namespace {

bool JoyCentredVertically(const JoyInfo& r) { return !JoyUp(r) && !JoyDown(r); }

}  // namespace

void RunTopMenu(WindowHandle window) {
  TraceScreen("top menu");
  if (ScreenMustEnd()) return;
  SurfaceHandle pages[3];
  LoadZgf(window, ".\\stn001\\topmenu1.stg", pages[0], 0);
  LoadZgf(window, ".\\stn001\\topmenu2.stg", pages[1], 0);
  LoadZgf(window, ".\\stn001\\topmenu3.stg", pages[2], 0);
  const EffectHandle moveSound = LoadGameEffect(window, ".\\common\\selected.snd");
  const EffectHandle leaveSound = LoadGameEffect(window, ".\\common\\cursormv.snd");
  // Both start true, so an arrow already held on entry moves the highlight in the first frame.
  bool keysReleased = true;
  bool stickCentred = true;

  for (;;) {
    // Leaves without the closing sound, and menuChoice then holds no confirmed item; the caller
    // must ask ScreenMustEnd before using it.
    if (ScreenMustEnd()) return;
    JoyInfo reading;
    ReadJoystick(0, reading);
    // One step per press: both tests use the latches of the previous frame.
    if ((KeyHeld(platform::VK_UP) || JoyUp(reading)) && menu.menuChoice != 0 && keysReleased &&
        stickCentred) {
      PlayEffect(window, moveSound);
      --menu.menuChoice;
    }
    if ((KeyHeld(platform::VK_DOWN) || JoyDown(reading)) && menu.menuChoice != 2 && keysReleased &&
        stickCentred) {
      PlayEffect(window, moveSound);
      ++menu.menuChoice;
    }
    // Set only after both tests. With Up still held, pressing Down does nothing until a frame
    // finds both keys up.
    keysReleased = !KeyHeld(platform::VK_UP) && !KeyHeld(platform::VK_DOWN);
    stickCentred = JoyCentredVertically(reading);

    if (menu.menuChoice >= 0 && menu.menuChoice <= 2) {
      BltFast(display.backSurface, 0, 0, pages[menu.menuChoice], Rect{0, 0, 640, 480},
              DDBLTFAST_NOCOLORKEY);
      FlipScreen();
    }
    const bool enterHeld = KeyHeld(platform::VK_RETURN);
    if (menu.confirmHeldOver) {
      // Enter and button 1 (alone or with others) must both be up once.
      if (!enterHeld && (reading.wButtons & 1) == 0) menu.confirmHeldOver = 0;
    } else if (enterHeld || reading.wButtons == 1) {
      // Button 1 counts only alone: with button 2 also down wButtons is 3, and the menu goes on.
      break;
    }
    ClearBackSurface(window);
  }
  PlayEffect(window, leaveSound);
}
