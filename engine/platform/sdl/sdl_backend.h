// The SDL2 back end: a real window, the keyboard, joysticks 0 and 1, the
// clocks, and scripted input played on top of them.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/headless/input_script.h"
#include "engine/platform/platform.h"

namespace platform {

// Null with a one-line reason in error when no display can be opened. The
// script (--input) plays beside the real keyboard and joystick.
std::unique_ptr<Backend> CreateSdlBackend(const RunOptions& options, const InputScript& script,
                                          std::string& error);

}  // namespace platform
