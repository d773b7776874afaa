// Joystick readings through SDL's virtual devices: a plain joystick and a
// game controller both come out in the classic units.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/sdl/sdl_state.h"

namespace {

class SdlJoystick : public ::testing::TestWithParam<SDL_JoystickType> {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
    if (SDL_Init(SDL_INIT_GAMECONTROLLER) != 0) GTEST_SKIP() << SDL_GetError();
    device = SDL_JoystickAttachVirtual(GetParam(), SDL_CONTROLLER_AXIS_MAX,
                                       SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    platform::SdlRefreshJoysticks();
  }
  void TearDown() override {
    platform::SdlCloseJoysticks();
    if (device >= 0) SDL_JoystickDetachVirtual(device);
    SDL_Quit();
  }
  // Sets axes 0 and 1 and the first four buttons of the virtual device.
  void Set(int16_t x, int16_t y, unsigned buttons) {
    SDL_Joystick* stick = platform::sdl.joysticks[0].joystick;
    SDL_JoystickSetVirtualAxis(stick, 0, x);
    SDL_JoystickSetVirtualAxis(stick, 1, y);
    for (int i = 0; i < 4; ++i) SDL_JoystickSetVirtualButton(stick, i, (buttons >> i) & 1);
    SDL_JoystickUpdate();
  }
  int device = -1;
};

TEST_P(SdlJoystick, ReadsInClassicUnits) {
  ASSERT_NE(platform::sdl.joysticks[0].joystick, nullptr);
  EXPECT_EQ(platform::sdl.joysticks[0].controller != nullptr,
            GetParam() == SDL_JOYSTICK_TYPE_GAMECONTROLLER);
  platform::JoyCaps caps;
  ASSERT_TRUE(platform::SdlJoystickCaps(0, caps));
  EXPECT_EQ(caps.wXmin, 0u);
  EXPECT_EQ(caps.wXmax, 65535u);
  EXPECT_EQ(caps.wYmax, 65535u);
  platform::JoyCaps none;
  EXPECT_FALSE(platform::SdlJoystickCaps(1, none));

  struct Case {
    int16_t x, y;
    unsigned buttons;  // virtual buttons 0..3: A B X Y on a controller
    uint32_t wXpos, wYpos, wButtons;
  };
  const Case cases[] = {
      {0, 0, 0, 0x8000, 0x8000, 0},
      {-32768, 32767, 1, 0, 65535, 1},
      {32767, -32768, 2, 65535, 0, 2},
      {100, -100, 0xC, 0x8064, 0x7F9C, 12},
      {0, 0, 3, 0x8000, 0x8000, 3},
  };
  for (const auto& c : cases) {
    Set(c.x, c.y, c.buttons);
    platform::JoyInfo info;
    ASSERT_TRUE(platform::SdlJoystickPosition(0, info));
    EXPECT_EQ(info.wXpos, c.wXpos) << c.x;
    EXPECT_EQ(info.wYpos, c.wYpos) << c.y;
    EXPECT_EQ(info.wButtons, c.wButtons) << c.buttons;
  }

  // Unplugged: the reading fails, so the engine falls back to its centre.
  SDL_JoystickDetachVirtual(device);
  device = -1;
  platform::SdlRefreshJoysticks();
  platform::JoyInfo info;
  EXPECT_FALSE(platform::SdlJoystickPosition(0, info));
  EXPECT_FALSE(platform::SdlJoystickCaps(0, caps));
}

INSTANTIATE_TEST_SUITE_P(Devices, SdlJoystick,
                         ::testing::Values(SDL_JOYSTICK_TYPE_UNKNOWN,
                                           SDL_JOYSTICK_TYPE_GAMECONTROLLER));

}  // namespace
