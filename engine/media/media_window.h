// The four small calls through which the opening plays its clips and its
// prologue music in media windows.
#pragma once

#include <cstdint>
#include <string>

#include "engine/display/window.h"
#include "engine/platform/media/media_window.h"

using MediaWindowHandle = platform::MediaWindow*;
// The program instance a media window is created for. Nothing here needs
// it; it is passed along as the classic call takes it.
using ProgramInstance = void*;

// No play bar, no menu, no open command; name, position and mode shown.
inline constexpr uint32_t kMediaWindowStyle = 0x807A;

// Creates a media window over the display that opens fileName (a content
// name such as ".\common\logo.act") at once. A file that cannot be opened
// is reported by the media window itself; the handle still works and does
// nothing.
MediaWindowHandle CreateMediaWindow(WindowHandle parent, ProgramInstance instance,
                                    const char* fileName);
// Empty when the media window's decoder opens the file at path; else why not.
std::string ClipFileProblem(const std::string& path);
// Places the window and starts it, always while pageToggle is 1: after an
// odd number of flips it flips once more first.
void PlayMediaWindow(MediaWindowHandle window, int x, int y, int width, int height);
void StopMediaWindow(MediaWindowHandle window);
// Closes the window's device; the window itself stays until the program ends.
void CloseMediaWindow(MediaWindowHandle window);
