#include "engine/display/errors.h"

#include "engine/display/display.h"
#include "engine/platform/messages.h"
#include "engine/platform/platform.h"

void FatalError(WindowHandle window, const std::string& text) {
  ShutdownDisplay();
  display.fatalErrorShown = true;
  ShowError(window, text);
  platform::PostQuitMessage(0);
}

void ShowError(WindowHandle, const std::string& text) {
  platform::MessageBox(text, kEngineErrorCaption, platform::BoxIcon::kError);
}

void ShowNamedError(WindowHandle window, const std::string& name, const std::string& detail) {
  ShowError(window, "Vireo Engine ERROR!\n\n\"" + name + "\"" + detail.substr(0, 19));
}
