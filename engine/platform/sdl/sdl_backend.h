// The SDL2 back end: a real window, the keyboard, joystick 0, the clocks.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/platform.h"

namespace platform {

// Null with a one-line reason in error when no display can be opened.
std::unique_ptr<Backend> CreateSdlBackend(const RunOptions& options, std::string& error);

}  // namespace platform
