/*
 * Turns the media window calls into platform messages. Creation first lets the content lookup
 * choose a file, using a trial opening by the decoder as its test; playing, stopping and closing
 * then act on the handle it returned.
 */
#include "engine/media/media_window.h"

#include "engine/display/display.h"
#include "engine/platform/content_path.h"
#include "engine/platform/media/media_decoder.h"

std::string ClipFileProblem(const std::string& path) {
  std::string error;
  // The rate only shapes the sound the decoder would make; any will do here.
  if (platform::OpenMediaDecoder(path, 44100, error)) return "";
  return "cannot be decoded (" + error + ")";
}

MediaWindowHandle CreateMediaWindow(WindowHandle, ProgramInstance, const char* fileName) {
  // Without a name the result is a null handle, and no lookup is made.
  if (!fileName) return nullptr;
  const platform::ContentFile file = platform::ChooseContentFile(fileName, "clip", ClipFileProblem);
  return platform::MciWndCreate(file.path, fileName, kMediaWindowStyle, file.mod);
}

void PlayMediaWindow(MediaWindowHandle window, int x, int y, int width, int height) {
  // Placed before the play message, so the clip starts in its final position.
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
