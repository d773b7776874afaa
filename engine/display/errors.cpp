#include "engine/display/errors.h"

#include "engine/display/display.h"
#include "engine/platform/messages.h"
#include "engine/platform/platform.h"

void FatalError(WindowHandle window, const std::string& text) {
  ShutdownDisplay();
  display.fatalErrorShown = true;
  ShowError(window, text);
  platform::PostQuitMessage(0);
  // Without its display the program can show nothing more: every screen and
  // wait ends at once instead of running on blind until the outer loop.
  platform::RequestProgramEnd();
}

void ShowError(WindowHandle, const std::string& text) {
  platform::MessageBox(text, kEngineErrorCaption, platform::BoxIcon::kError);
}

void ShowNamedError(WindowHandle window, const std::string& name, const std::string& detail) {
  ShowError(window, "Vireo Engine ERROR!\n\n\"" + name + "\"" + detail.substr(0, 19));
}
