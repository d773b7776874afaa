// ZGFView: shows one ZGF picture full screen until Esc is pressed.
#include <cstdio>
#include <string>

#include "engine/display/blit.h"
#include "engine/display/display.h"
#include "engine/display/window.h"
#include "engine/display/zgf_loader.h"
#include "engine/platform/content_path.h"
#include "engine/platform/keyboard.h"
#include "engine/platform/messages.h"
#include "engine/platform/platform.h"
#include "engine/platform/window_identity.h"

namespace {

int64_t ViewerWindowProc(uint32_t message, uint64_t wParam, int64_t lParam) {
  if (message == platform::WM_KEYDOWN && wParam == platform::VK_ESCAPE) {
    platform::PostMessage(platform::WM_CLOSE);
    return platform::DefWindowProc(message, wParam, lParam);
  }
  if (message == platform::WM_DESTROY) {
    ReleaseDisplay();
    platform::PostQuitMessage(0);
    return 0;
  }
  return platform::DefWindowProc(message, wParam, lParam);
}

int RunViewer(const std::string& fileName) {
  WindowHandle window = CreateMainWindow("ZGF Viewer", "VIREOICON", ViewerWindowProc);
  if (InitDisplay(window, kViewerCooperativeLevel)) {
    SurfaceHandle image;
    LoadZgf(window, fileName, image, 0);
    // A picture smaller than the screen makes this copy fail; it is ignored.
    BltFast(display.backSurface, 0, 0, image, Rect{0, 0, 640, 480}, DDBLTFAST_NOCOLORKEY);
    FlipScreen();
  }
  for (;;) {
    platform::Msg msg;
    if (platform::PeekMessage(msg, false)) {
      if (!platform::GetMessage(msg)) return static_cast<int>(msg.wParam);
      platform::TranslateMessage(msg);
      platform::DispatchMessage(msg);
    } else {
      // Keep the picture on screen at the display's pace instead of
      // spinning; window-system events arrive through the refresh.
      platform::RefreshDisplay();
      platform::PumpEvents();
    }
  }
}

constexpr const char* kViewerKeys[] = {
    "Esc        leave the viewer",
    "Alt+Enter  fullscreen or window",
    "F12        save the picture as a PNG in the pictures folder",
};

}  // namespace

int main(int argc, char** argv) {
  platform::RunOptions options;
  int exitCode = 0;
  const platform::ProgramArguments program{
      .name = "ZGFView",
      .positionalUsage = "[FILE.zgf]",
      .maxPositional = 1,
      .description = "ZGFView: shows a ZGF picture, the game's test.zgf unless a file is given",
      .keys = kViewerKeys};
  if (!platform::ParseCommandLine(argc, argv, program, options, exitCode)) {
    return exitCode;
  }
  std::string fileName = "test.zgf";
  if (options.positional.empty()) {
    platform::SetContentDir(platform::ResolveDataDir(options, argv[0]));
  } else {
    fileName = options.positional[0];  // a path of the user's, as given
  }
  // The viewer is a tool of its own with no desktop entry: its window is
  // named for the program, as a dock shows a program it has no entry for,
  // and not grouped with the game's launcher.
  platform::SetWindowIdentity({.appId = "ZGFView", .iconName = ""});
  if (!platform::Start(options, "ZGFView")) return 1;
  const int code = RunViewer(fileName);
  return platform::Finish(code);
}
