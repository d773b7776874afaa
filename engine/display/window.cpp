/*
 * Keeps the program's single window record and moves its messages: creation fills the record and
 * opens the platform window, and each later pump call handles at most one message.
 */
#include "engine/display/window.h"

#include "engine/platform/platform.h"

namespace {
MainWindow mainWindow;
}

int64_t WindowProc(uint32_t message, uint64_t wParam, int64_t lParam) {
  return platform::DefWindowProc(message, wParam, lParam);
}

WindowHandle CreateMainWindow(const char* className, const char* iconName,
                              platform::WindowProc proc) {
  mainWindow.className = className;
  mainWindow.iconName = iconName;
  platform::SetWindowProc(proc);
  platform::OpenWindow(className);
  return &mainWindow;
}

PumpResult PumpOneMessage() {
  platform::PumpEvents();
  platform::Msg msg;
  if (!platform::PeekMessage(msg, false)) return PumpResult::kNone;
  if (msg.message == platform::WM_QUIT) return PumpResult::kQuit;
  // The first peek left the message queued; this one removes it.
  platform::PeekMessage(msg, true);
  platform::TranslateMessage(msg);
  platform::DispatchMessage(msg);
  return PumpResult::kDispatched;
}
