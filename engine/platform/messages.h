// The window's message queue, as the classic window system keeps it: posted
// messages in order, the quit message delivered once the queue is otherwise
// empty and left in place by a look that does not remove.
#pragma once

#include <cstdint>

namespace platform {

enum : uint32_t {
  WM_NULL = 0x0000,
  WM_DESTROY = 0x0002,
  WM_CLOSE = 0x0010,
  WM_QUIT = 0x0012,
  WM_KEYDOWN = 0x0100,
  WM_KEYUP = 0x0101,
};

struct Msg {
  uint32_t message = WM_NULL;
  uint64_t wParam = 0;
  int64_t lParam = 0;
};

using WindowProc = int64_t (*)(uint32_t message, uint64_t wParam, int64_t lParam);

// The procedure that DispatchMessage hands messages to.
void SetWindowProc(WindowProc proc);
void PostMessage(uint32_t message, uint64_t wParam = 0, int64_t lParam = 0);
void PostQuitMessage(int exitCode);
// Looks at the queue without waiting; removes the message when asked.
// The quit message is never removed by a look that does not remove.
bool PeekMessage(Msg& msg, bool remove);
// Takes the next message; false when it is the quit message.
bool GetMessage(Msg& msg);
void TranslateMessage(const Msg& msg);
int64_t DispatchMessage(const Msg& msg);
// The default procedure: WM_CLOSE destroys the window, which sends WM_DESTROY.
int64_t DefWindowProc(uint32_t message, uint64_t wParam, int64_t lParam);
void DestroyWindow();

bool QuitPosted();
bool WindowDestroyed();
// A quit was asked for: a posted quit message or a destroyed window. Screens
// that loop by themselves look at this to end promptly.
bool QuitRequested();

// The program must end as soon as it can: the window was closed or
// destroyed, a fatal error was shown, or the process was asked to stop
// (SIGTERM, SIGINT). Unlike a posted quit message, which waits for the outer
// loop, every screen and every wait ends at once on it.
void RequestProgramEnd();
bool ProgramEndRequested();

// The window's close button: the program end is requested at once, and one
// WM_CLOSE goes to the window (however often the button is pressed), so the
// window procedure still sees the close as a real window would.
void RequestWindowClose();
// Whether the close button (or a stop signal acting as it) has been pressed.
bool WindowCloseRequested();

// Makes SIGTERM and SIGINT request the program end; the next event pump then
// acts as the close button (CloseOnStopSignal).
void CatchStopSignals();
// Called on every event pump: a stop signal that came closes the window.
void CloseOnStopSignal();

// Forgets every message and the quit flag (tests, program start).
void ResetMessages();

}  // namespace platform
