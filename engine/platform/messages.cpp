/*
 * Keeps posted messages in order, with the quit request, the window's destruction and the
 * program's end as flags beside them. GetMessage pumps events until PeekMessage finds something,
 * and DispatchMessage hands it to the window procedure or the default one. A stop signal just sets
 * a flag, which CloseOnStopSignal turns into a close request outside the handler.
 */
#include "engine/platform/messages.h"

#include <csignal>
#include <deque>

#include "engine/platform/platform.h"

namespace platform {
namespace {

struct Queue {
  std::deque<Msg> posted;
  bool quitPosted = false;
  int quitCode = 0;
  bool destroyed = false;
  bool endRequested = false;
  bool closePosted = false;  // WM_CLOSE went to the window once
  WindowProc proc = nullptr;
};
Queue queue;

// Written by the signal handler, so only this one plain flag.
volatile std::sig_atomic_t stopSignalled = 0;

void OnStopSignal(int) { stopSignalled = 1; }

}  // namespace

void SetWindowProc(WindowProc proc) { queue.proc = proc; }

void PostMessage(uint32_t message, uint64_t wParam, int64_t lParam) {
  if (message == WM_QUIT) {
    // A quit sent this way becomes a flag too and never enters the deque, so messages posted after
    // it still come out first.
    PostQuitMessage(static_cast<int>(wParam));
    return;
  }
  queue.posted.push_back(Msg{message, wParam, lParam});
}

void PostQuitMessage(int exitCode) {
  queue.quitPosted = true;
  queue.quitCode = exitCode;
}

bool PeekMessage(Msg& msg, bool remove) {
  if (!queue.posted.empty()) {
    msg = queue.posted.front();
    if (remove) queue.posted.pop_front();
    return true;
  }
  if (queue.quitPosted) {
    msg = Msg{WM_QUIT, static_cast<uint64_t>(queue.quitCode), 0};
    if (remove) queue.quitPosted = false;
    return true;
  }
  return false;
}

bool GetMessage(Msg& msg) {
  while (!PeekMessage(msg, true)) {
    PumpEvents();
    IdleBriefly();
  }
  return msg.message != WM_QUIT;
}

void TranslateMessage(const Msg&) {}

int64_t DispatchMessage(const Msg& msg) {
  if (queue.proc) return queue.proc(msg.message, msg.wParam, msg.lParam);
  return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

int64_t DefWindowProc(uint32_t message, uint64_t, int64_t) {
  if (message == WM_CLOSE) DestroyWindow();
  return 0;
}

void DestroyWindow() {
  if (queue.destroyed) return;
  // Set before the procedure runs, so a WM_DESTROY handler that calls DestroyWindow again returns
  // at once instead of recursing.
  queue.destroyed = true;
  // Without its window the program has nothing left to show.
  queue.endRequested = true;
  if (queue.proc) queue.proc(WM_DESTROY, 0, 0);
}

bool QuitPosted() { return queue.quitPosted; }
bool WindowDestroyed() { return queue.destroyed; }
void RequestProgramEnd() { queue.endRequested = true; }
bool ProgramEndRequested() { return queue.endRequested || stopSignalled != 0; }

void RequestWindowClose() {
  queue.endRequested = true;
  // The stop flag stays set, so CloseOnStopSignal comes here on each later call as well; this
  // keeps it to one WM_CLOSE.
  if (queue.closePosted) return;
  queue.closePosted = true;
  PostMessage(WM_CLOSE);
}

bool WindowCloseRequested() { return queue.closePosted; }

void CatchStopSignals() {
  std::signal(SIGTERM, OnStopSignal);
  std::signal(SIGINT, OnStopSignal);
}

void CloseOnStopSignal() {
  if (stopSignalled != 0) RequestWindowClose();
}
bool QuitRequested() { return queue.quitPosted || queue.destroyed; }

void ResetMessages() {
  // The procedure outlives the reset; messages and flags go back to their defaults.
  WindowProc proc = queue.proc;
  queue = Queue{};
  queue.proc = proc;
  stopSignalled = 0;
}

}  // namespace platform
