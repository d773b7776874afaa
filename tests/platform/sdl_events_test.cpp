// The SDL back end's event pump, fed with events pushed into SDL's own
// queue (no display needed): physical modifier keys and the close button.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/keyboard.h"
#include "engine/platform/messages.h"
#include "engine/platform/sdl/sdl_state.h"

namespace {

class SdlEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    platform::ResetMessages();
    platform::ResetKeys();
  }
  void TearDown() override {
    platform::ResetMessages();
    platform::ResetKeys();
    SDL_Quit();
  }
  static void PushKey(SDL_Keycode key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
  }
  static void PushWindowClose() {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_CLOSE;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
  }
  static int CloseMessages() {
    int closes = 0;
    for (platform::Msg msg; platform::PeekMessage(msg, true);)
      closes += msg.message == platform::WM_CLOSE;
    return closes;
  }
};

TEST_F(SdlEventsTest, CtrlStaysDownWhileEitherCtrlKeyIs) {
  struct Pair {
    SDL_Keycode left, right;
    int vk;
  } pairs[] = {{SDLK_LCTRL, SDLK_RCTRL, platform::VK_CONTROL},
               {SDLK_LSHIFT, SDLK_RSHIFT, platform::VK_SHIFT},
               {SDLK_LALT, SDLK_RALT, platform::VK_MENU}};
  for (const auto& p : pairs) {
    SCOPED_TRACE(p.vk);
    PushKey(p.left, true);
    PushKey(p.right, true);
    PushKey(p.left, false);
    platform::SdlPumpEvents();
    EXPECT_LT(platform::GetAsyncKeyState(p.vk), 0) << "the right key is still held";
    PushKey(p.right, false);
    platform::SdlPumpEvents();
    EXPECT_EQ(platform::GetAsyncKeyState(p.vk), 0);
  }
}

TEST_F(SdlEventsTest, TheCloseButtonRequestsTheProgramEndAtOnce) {
  // The close button sends a window event and SDL_QUIT; a screen in a wait
  // sees the request without dispatching anything.
  PushWindowClose();
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&quit), 1);
  platform::SdlPumpEvents();
  EXPECT_TRUE(platform::ProgramEndRequested());
  EXPECT_FALSE(platform::WindowDestroyed());
  EXPECT_EQ(CloseMessages(), 1);
}

}  // namespace
