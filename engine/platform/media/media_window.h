// The media window: a child of the game's window that opens a media file by
// itself and, on request, plays its pictures into its rectangle on top of
// the display and its sound into the mixer, while the game goes on polling.
// It is driven with the classic media-control messages.
#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/surface.h"

namespace platform {

// Media-control messages.
constexpr uint32_t MCI_CLOSE = 0x0804;
constexpr uint32_t MCI_PLAY = 0x0806;
constexpr uint32_t MCI_STOP = 0x0808;

// Window style bits of the media window that change what it does here.
constexpr uint32_t MCIWNDF_NOERRORDLG = 0x4000;  // no box when a file fails

// Caption of the media window's own error box.
inline constexpr const char* kMediaErrorCaption = "MCIWnd Error";

struct MediaWindow;  // lives until the program ends (or DestroyAllMediaWindows)

// What the window's device is doing.
enum class MediaMode { kNoDevice, kStopped, kPlaying };

// Creates the window and opens `path` in it at once. `name` is the file name
// as the program gave it, for the error box and the trace. The window starts
// at (0, 0) in the picture's own size. A file that cannot be opened is
// reported in a box (unless the style says not to) and leaves a window
// without a device. Never null.
// mod: the mod path belongs to, named in the trace.
MediaWindow* MciWndCreate(const std::string& path, const std::string& name, uint32_t style,
                          const std::string& mod = "");

// Places and sizes the window; the picture is stretched to fill it.
void MoveMediaWindow(MediaWindow* window, int x, int y, int width, int height, bool repaint);

// MCI_PLAY plays from where the device stands (its parameters carry
// nothing here); MCI_STOP halts it where it is, keeping the picture;
// MCI_CLOSE closes the device, the window stays but shows nothing. Every
// message to a window without a device does nothing. Returns 0.
int64_t SendMediaMessage(MediaWindow* window, uint32_t message, uint64_t wParam, int64_t lParam);

// Inspection (tests and tools).
MediaMode MediaWindowMode(const MediaWindow* window);
int64_t MediaWindowPositionMs(const MediaWindow* window);
Rect MediaWindowRect(const MediaWindow* window);
bool MediaWindowHasPicture(const MediaWindow* window);

// Closes and frees every media window (program end, between tests).
void DestroyAllMediaWindows();

}  // namespace platform
