// The SDL back end's arithmetic, key table and focus handling, which need
// no display.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/keyboard.h"
#include "engine/platform/sdl/frame_pacing.h"
#include "engine/platform/sdl/sdl_keys.h"
#include "engine/platform/sdl/sdl_state.h"

namespace {

using platform::FitFrame;
using platform::FrameRect;

TEST(FitFrame, IntegerScaleWhenItFitsElseLargestFourByThree) {
  struct Case {
    int w, h;
    FrameRect expected;
  };
  const Case cases[] = {
      {640, 480, {0, 0, 640, 480}},
      {1280, 960, {0, 0, 1280, 960}},
      {1920, 1080, {320, 60, 1280, 960}},   // 2x with bars all round
      {2560, 1440, {320, 0, 1920, 1440}},   // 3x fills the height
      {1000, 700, {180, 110, 640, 480}},    // 1x, not a blurry 1.45x
      {600, 600, {0, 75, 600, 450}},        // smaller than the frame: fit
      {320, 100, {93, 0, 133, 100}},
      {0, 480, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    const FrameRect r = FitFrame(c.w, c.h);
    EXPECT_EQ(r.x, c.expected.x) << c.w << "x" << c.h;
    EXPECT_EQ(r.y, c.expected.y) << c.w << "x" << c.h;
    EXPECT_EQ(r.w, c.expected.w) << c.w << "x" << c.h;
    EXPECT_EQ(r.h, c.expected.h) << c.w << "x" << c.h;
  }
}

TEST(FramePacing, HoldsSixtyFramesASecondFromTheFirstPresent) {
  constexpr uint64_t kHz = 6000;  // 100 counter ticks a frame
  platform::FramePacer pacer;
  EXPECT_EQ(platform::PaceAfterPresent(pacer, 5000, kHz), 5100u);
  // Presents that come early (a fast monitor) still wait for their tick.
  EXPECT_EQ(platform::PaceAfterPresent(pacer, 5101, kHz), 5200u);
  EXPECT_EQ(platform::PaceAfterPresent(pacer, 5230, kHz), 5300u);  // a little late: no drift
  // Far behind (a long load): start again from now instead of a burst.
  EXPECT_EQ(platform::PaceAfterPresent(pacer, 9000, kHz), 9100u);
  EXPECT_EQ(platform::PaceAfterPresent(pacer, 9100, kHz), 9200u);
}

TEST(FramePacing, ThirdsOfTicksDoNotAddUp) {
  // 1,000,000 ticks a second is not a multiple of 60: frame n is at
  // n * 1e6 / 60 from the start, not n times a rounded frame length.
  platform::FramePacer pacer;
  uint64_t next = 0;
  for (int i = 0; i < 600; ++i) next = platform::PaceAfterPresent(pacer, next, 1000000);
  EXPECT_EQ(next, 10000000u);
}

TEST(SdlKeys, MapToTheVirtualKeysTheProgramsPoll) {
  struct Case {
    SDL_Keycode key;
    int vk;
  };
  const Case cases[] = {
      {SDLK_LCTRL, platform::VK_LCONTROL}, {SDLK_RCTRL, platform::VK_RCONTROL},
      {SDLK_LSHIFT, platform::VK_LSHIFT},  {SDLK_RSHIFT, platform::VK_RSHIFT},
      {SDLK_LALT, platform::VK_LMENU},     {SDLK_RALT, platform::VK_RMENU},
      {SDLK_RETURN, platform::VK_RETURN}, {SDLK_KP_ENTER, platform::VK_RETURN},
      {SDLK_ESCAPE, platform::VK_ESCAPE}, {SDLK_SPACE, platform::VK_SPACE},
      {SDLK_LEFT, platform::VK_LEFT},     {SDLK_UP, platform::VK_UP},
      {SDLK_RIGHT, platform::VK_RIGHT},   {SDLK_DOWN, platform::VK_DOWN},
      {SDLK_HOME, platform::VK_HOME},     {SDLK_END, platform::VK_END},
      {SDLK_INSERT, platform::VK_INSERT}, {SDLK_DELETE, platform::VK_DELETE},
      {SDLK_PAGEUP, platform::VK_PRIOR},  {SDLK_PAGEDOWN, platform::VK_NEXT},
      {SDLK_F1, 0x70},                    {SDLK_F4, platform::VK_F4},
      {SDLK_F12, 0x7B},                   {SDLK_a, 'A'},
      {SDLK_z, 'Z'},                      {SDLK_0, '0'},
      {SDLK_9, '9'},                      {SDLK_CAPSLOCK, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::VirtualKeyForSdlKey(c.key), c.vk) << SDL_GetKeyName(c.key);
  }
}

TEST(SdlFocus, LosingItReleasesThePlayersKeysButNotTheScripts) {
  ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
  platform::ResetKeys();
  platform::sdl.script = platform::SdlScriptState{};
  std::string error;
  ASSERT_TRUE(platform::ParseInputScript("0-100 Space\n", platform::sdl.script.script, error))
      << error;
  platform::SdlApplyScript();
  platform::SetKeyState(platform::VK_RETURN, true);  // as a real key-down does
  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  ASSERT_EQ(SDL_PushEvent(&lost), 1) << SDL_GetError();
  platform::SdlPumpEvents();
  // The script still holds Space for this frame; the player's Enter went
  // up where we could not hear it.
  EXPECT_LT(platform::GetAsyncKeyState(platform::VK_SPACE), 0);
  EXPECT_GE(platform::GetAsyncKeyState(platform::VK_RETURN), 0);
  platform::sdl = platform::SdlState{};
  platform::ResetKeys();
  SDL_Quit();
}

}  // namespace
