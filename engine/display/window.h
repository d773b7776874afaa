// The one window that owns the display and the message boxes.
#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/messages.h"

struct MainWindow {
  std::string className;
  std::string iconName;
};
using WindowHandle = MainWindow*;

// The game's window procedure: every message goes to the default procedure.
int64_t WindowProc(uint32_t message, uint64_t wParam, int64_t lParam);

// Creates the window, with the class name as its text, and shows it. The
// procedure defaults to WindowProc.
WindowHandle CreateMainWindow(const char* className, const char* iconName,
                              platform::WindowProc proc = WindowProc);

enum class PumpResult { kNone, kQuit, kDispatched };
// Takes one waiting message without waiting: quit is reported and left in
// the queue; any other message is removed and dispatched.
PumpResult PumpOneMessage();
