// The top menu: three full-screen pictures, one per highlighted item, moved
// between with up and down, confirmed with Enter or joystick button 1.
#pragma once

#include <cstdint>

#include "engine/display/window.h"

enum : int32_t { kMenuNewGame = 0, kMenuAgain = 1, kMenuOptions = 2 };

struct MenuState {
  // The highlighted item, kept from one run of the menu to the next.
  int32_t menuChoice = 0;
  // Set when the title or the options page hands over to the menu: the
  // Enter or button 1 that left it may still be held, and must be let go
  // before the menu takes a confirm (a held press would otherwise confirm
  // the menu's item in its first frame).
  uint8_t confirmHeldOver = 0;
};
extern MenuState menu;

// Runs until an item is confirmed; the item is left in menu.menuChoice.
void RunTopMenu(WindowHandle window);
