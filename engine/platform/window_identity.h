// Who the program's window says it is to the desktop: the name a dock or
// task bar matches with a desktop entry (X's WM_CLASS, Wayland's app_id)
// and the icon it shows for the window.
#pragma once

#include <string>

namespace platform {

struct WindowIdentity {
  // WM_CLASS and app_id; empty: SDL's own choice (the program's file name).
  // SDL_VIDEO_X11_WMCLASS or SDL_VIDEO_WAYLAND_WMCLASS in the environment
  // still win, as SDL documents them.
  std::string appId;
  // The icon theme name of the window's icon (the content build's
  // icons/hicolor PNGs); empty: no icon of its own.
  std::string iconName;
};

// Set before Start; the window made by Start takes it.
void SetWindowIdentity(const WindowIdentity& identity);
const WindowIdentity& CurrentWindowIdentity();

// The icon file the window shows: NAME.png at the size that suits a window
// icon, in the content folder's icons/hicolor (a build), else in the icon
// theme beside the content folder (an installed game: share/icons beside
// share/tarvola). Empty when neither exists.
std::string WindowIconFile(const std::string& contentDir, const std::string& iconName);

}  // namespace platform
