#include "engine/media/media_window.h"

#include "engine/display/display.h"
#include "engine/platform/content_path.h"

MediaWindowHandle CreateMediaWindow(WindowHandle, ProgramInstance, const char* fileName) {
  if (!fileName) return nullptr;
  return platform::MciWndCreate(platform::ContentPath(fileName), fileName, kMediaWindowStyle);
}

void PlayMediaWindow(MediaWindowHandle window, int x, int y, int width, int height) {
  platform::MoveMediaWindow(window, x, y, width, height, false);
  if (display.pageToggle == 1) {
    platform::SendMediaMessage(window, platform::MCI_PLAY, 200, 100);
  } else {
    FlipScreen();
    platform::SendMediaMessage(window, platform::MCI_PLAY, 0, 0);
  }
}

void StopMediaWindow(MediaWindowHandle window) {
  platform::SendMediaMessage(window, platform::MCI_STOP, 0, 0);
}

void CloseMediaWindow(MediaWindowHandle window) {
  platform::SendMediaMessage(window, platform::MCI_CLOSE, 0, 0);
}
