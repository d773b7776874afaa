// A private Wayland compositor for one test: sway on its headless backend
// (pixman renderer, one 1920 x 1080 output), optionally with its X server
// (XWayland, DISPLAY and WAYLAND_DISPLAY both set as in a GNOME session),
// and the few things a scenario asks of it: run a client, find its window
// in the compositor's tree, type keys (wtype), take a screenshot (grim).
//
// sway refuses to run as root. Run as root (CI), the session and every
// client run as the unprivileged user tarvola-test, made on first use (or
// nobody when it cannot be made), with a private XDG_RUNTIME_DIR. A watcher
// started inside the session ends sway when the test process is gone, so a
// test that dies leaves no compositor behind.
#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

#include "tests/scenario_xvfb/child_process.h"
#include "tests/scenario_xvfb/x_session.h"

namespace scenario {

struct SwaySession {
  Child server;
  std::string dir;             // HOME, config and runtime folder, owned by the user
  std::string runtimeDir;      // XDG_RUNTIME_DIR
  std::string waylandDisplay;  // the socket's name in runtimeDir
  std::string swaySocket;      // SWAYSOCK
  std::string xDisplay;        // ":N" with XWayland, else empty
  bool dropped = false;        // the session runs as another user
  uid_t uid = 0;
  gid_t gid = 0;
};

// False with a reason when sway cannot be started. The session's folder
// (dir) is made here, handed to the session's user and removed by StopSway.
bool StartSway(SwaySession& session, bool xwayland, std::string& error);
void StopSway(SwaySession& session);

// The client environment of the session (both display variables as the
// session has them; SDL_VIDEODRIVER unset), with extra added or changed.
std::map<std::string, std::string> SessionEnvironment(
    const SwaySession& session, const std::map<std::string, std::string>& extra = {});
// Starts a client of the session, as the session's user.
Child SpawnInSession(const SwaySession& session, const std::vector<std::string>& argv,
                     const std::map<std::string, std::string>& extra,
                     const std::string& outputFile);
// Runs a client to its end; its stdout, exit code in exitCode.
std::string RunInSession(const SwaySession& session, const std::vector<std::string>& argv,
                         int& exitCode);

// A window in the compositor's tree (swaymsg -t get_tree).
struct View {
  bool found = false;
  bool focused = false;
  int fullscreenMode = 0;  // 1: fullscreen on its output
  int width = 0, height = 0;
  std::string shell;  // "xdg_shell" or "xwayland"
};
// The window whose app_id (Wayland) or X class (XWayland) is id.
View FindView(const SwaySession& session, const std::string& id);
// Polls until the window is there and has the keyboard focus.
View WaitForFocusedView(const SwaySession& session, const std::string& id, int timeoutMs);

// Types with wtype (its arguments, e.g. {"-P", "space", "-s", "200", "-p",
// "space"}). Each wtype brings a virtual keyboard of its own, which a
// headless compositor has none of before: its keys are sent only after the
// keyboard has reached the clients (keys sent at once race the client's
// binding of it and are lost).
bool TypeKeys(const SwaySession& session, const std::vector<std::string>& wtypeArguments);
// The whole output (grim).
bool TakeScreenshot(const SwaySession& session, Screenshot& shot);

// True when the session's user can open a DRM render node (a GPU): the
// game then presents through a renderer rather than by itself.
bool SessionHasRenderNode(const SwaySession& session);

}  // namespace scenario
