// What a window manager's close button sends, through Xlib (kept apart from
// x_session so that its other users need no Xlib).
#pragma once

#include <string>

#include "tests/scenario_xvfb/x_session.h"

namespace scenario {

// WM_PROTOCOLS with WM_DELETE_WINDOW, as a client message to the window.
bool SendCloseRequest(const XSession& session, const std::string& windowId);

}  // namespace scenario
