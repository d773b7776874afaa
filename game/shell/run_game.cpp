#include "game/shell/run_game.h"

#include "engine/audio/sound.h"
#include "engine/display/display.h"
#include "engine/display/window.h"
#include "engine/display/zgf_loader.h"
#include "engine/input/joystick.h"
#include "engine/platform/messages.h"
#include "engine/platform/trace.h"
#include "engine/text/fonts.h"
#include "engine/text/notice.h"
#include "game/frontend/config.h"
#include "game/frontend/opening.h"
#include "game/frontend/options_menu.h"
#include "game/frontend/screen.h"
#include "game/frontend/title.h"
#include "game/frontend/top_menu.h"
#include "game/stage/game_state.h"
#include "game/stage/stage_driver.h"
#include "game/variant/build_variant.h"

namespace {

void StartUp(WindowHandle window, ProgramInstance instance) {
  ReadJoystickCaps();
  InitDisplay(window);  // a failure has shown its box and asked the program to end
  LoadZgf(window, ".\\common\\waitmsg.stg", notice.waitSurface, 0);
  LoadFonts(window, ".\\fonts\\fnt0000.fnt", ".\\fonts\\fnt0001.fnt");
  LoadConfig();
  input.joystickEnabled = configRecord.joystickSwitch;
  PlayOpening(window, instance);
  InitSound(window);
  ShowTitle(window, instance);
  // A pad leaves the title with button 1, which also confirms the menu.
  menu.confirmHeldOver = 1;
}

// Looks at the window's queue before the menu runs. True when the quit
// message was found; its code is then the exit code. `tarvola` takes one
// message a pass; the streaming build takes every waiting one.
bool QuitMessageTaken(int& exitCode) {
  platform::Msg msg;
  if (!buildVariant.drainMessageQueue) {
    if (PumpOneMessage() != PumpResult::kQuit) return false;
    platform::PeekMessage(msg, false);
    exitCode = static_cast<int>(msg.wParam);
    return true;
  }
  while (platform::PeekMessage(msg, true)) {
    if (msg.message == platform::WM_QUIT) {
      exitCode = static_cast<int>(msg.wParam);
      return true;
    }
    platform::TranslateMessage(msg);
    platform::DispatchMessage(msg);
  }
  return false;
}

// The game phase: entered once, never left but by the quit flag.
void RunNewGame(WindowHandle window) {
  NewGameReset();
  while (gameState.gameRunning == 1 && gameState.quitFlag != 1 && !ScreenMustEnd()) {
    RunStage(window);
  }
}

// Returns the exit code.
int OuterLoop(WindowHandle window) {
  int exitCode = 0;
  // A closed window or a fatal error (which releases the display) ends the
  // program between any two screens.
  while (!ScreenMustEnd()) {
    if (QuitMessageTaken(exitCode)) break;
    RunTopMenu(window);
    if (ScreenMustEnd()) break;
    if (menu.menuChoice == kMenuNewGame) {
      RunNewGame(window);
      break;
    }
    if (menu.menuChoice == kMenuOptions && RunOptionsMenu(window) == 0) break;
  }
  return exitCode;
}

void Teardown(WindowHandle window) {
  platform::TraceEvent("shutdown", {{"part", "display"}});
  ShutdownDisplay();
  platform::TraceEvent("shutdown", {{"part", "sound"}});
  ShutdownSound(window);
}

}  // namespace

int RunGame(ProgramInstance instance) {
  WindowHandle window = CreateMainWindow("TARVOLA", "VIREOICON");
  StartUp(window, instance);
  const int exitCode = OuterLoop(window);
  Teardown(window);
  return exitCode;
}
