// The game's window as the desktop knows it: the desktop entry's id
// (packaging/com.quorath.tarvola.desktop, whose StartupWMClass is the same)
// and its Icon name. The display-server tests compare the window with the
// entry itself.
#pragma once

inline constexpr const char* kDesktopEntryId = "com.quorath.tarvola";
inline constexpr const char* kIconName = "tarvola";
