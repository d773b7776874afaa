/*
 * Opens a connection of its own to the session's display for one message and closes it again, so a
 * call leaves nothing open.
 */
#include "tests/scenario_xvfb/x_close_request.h"

#include <X11/Xlib.h>

#include <cstdlib>

namespace scenario {

bool SendCloseRequest(const XSession& session, const std::string& windowId) {
  Display* x = XOpenDisplay(session.display.c_str());
  if (!x) return false;
  const Window window = std::strtoul(windowId.c_str(), nullptr, 10);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  const Status sent = XSendEvent(x, window, False, NoEventMask, &event);
  XSync(x, False);
  XCloseDisplay(x);
  // Nonzero says only that the event could be put in wire form, not that the program has closed.
  return sent != 0;
}

}  // namespace scenario
