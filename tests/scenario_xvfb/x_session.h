// A private X server (Xvfb) for one test, and the few things a scenario
// asks of it: find a window, take a screenshot, type a key.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/scenario_xvfb/child_process.h"

namespace scenario {

struct XSession {
  Child server;
  std::string display;  // ":N"
};

// Starts Xvfb on a display number it picks itself (-displayfd), so tests
// running side by side never collide. False with a reason when it fails.
bool StartXvfb(XSession& session, const std::string& screen, std::string& error);
void StopXvfb(XSession& session);

// How long a program may take to bring its window or first screen up: a
// deadline, not a pace, and generous, since a busy machine running tests
// side by side with software GL can take many seconds.
constexpr int kStartUpMs = 30000;

// The id of the first window with this exact name, polling until timeoutMs.
std::string WaitForWindow(const XSession& session, const std::string& name, int timeoutMs);

struct Screenshot {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;  // 3 bytes a pixel, rows top to bottom
};
// A binary PPM file (8 bits a channel), as import and grim write them.
bool ReadScreenshotFile(const std::string& path, Screenshot& shot);
// The whole screen (import -window root, 8 bits a channel). False when it
// cannot be had.
bool TakeScreenshot(const XSession& session, const std::string& scratchFile, Screenshot& shot);

// Presses and releases a key (xdotool key name, e.g. "Escape", "alt+Return").
bool TypeKey(const XSession& session, const std::string& key);
// Holds a key down or lets it go (xdotool keydown / keyup).
bool HoldKey(const XSession& session, const std::string& key, bool down);
// Takes the window off the screen and puts it back (unmap, map), as a
// window manager does when it hides and shows a window.
bool HideWindow(const XSession& session, const std::string& windowId);
bool ShowWindow(const XSession& session, const std::string& windowId);

// Gives the keyboard to a window (xdotool windowfocus), as a click on it
// or Alt+Tab would.
bool FocusWindow(const XSession& session, const std::string& windowId);

// The colour at (x, y) of a screenshot.
struct Rgb {
  int r = 0, g = 0, b = 0;
};
Rgb PixelAt(const Screenshot& shot, int x, int y);

}  // namespace scenario
