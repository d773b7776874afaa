// The engine's error reporting: every box has the same caption and icon.
#pragma once

#include <string>

#include "engine/display/window.h"

inline constexpr const char* kEngineErrorCaption = "VIREO Engine Library ERROR!";

// Releases the display, shows the box, posts the quit message (code 0) and
// requests the program end.
void FatalError(WindowHandle window, const std::string& text);
// Shows the box and nothing else.
void ShowError(WindowHandle window, const std::string& text);
// "Vireo Engine ERROR!\n\n\"name\"" followed by at most 19 characters of detail.
void ShowNamedError(WindowHandle window, const std::string& name, const std::string& detail);
