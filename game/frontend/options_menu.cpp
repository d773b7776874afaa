#include "game/frontend/options_menu.h"

#include <algorithm>
#include <string>

#include "engine/audio/sound.h"
#include "engine/display/blit.h"
#include "engine/display/display.h"
#include "engine/display/zgf_loader.h"
#include "engine/input/joystick.h"
#include "engine/input/keys.h"
#include "game/content/picture_pieces.h"
#include "game/frontend/effect_volume.h"
#include "game/frontend/screen.h"
#include "game/frontend/top_menu.h"

namespace {

constexpr Rect kKnobRect = PieceRect<Rect>(kSliderKnob);
constexpr Rect kSwitchOffRect = PieceRect<Rect>(kSwitchOff);
constexpr Rect kSwitchOnRect = PieceRect<Rect>(kSwitchOn);

// A value moved down or up by one step, held at the end it moves toward:
// a value from a damaged file beyond the other end just takes the step. The
// arithmetic is wide, so an extreme value cannot overflow.
int32_t SteppedDown(int32_t value, int64_t step, int64_t low) {
  return static_cast<int32_t>(std::max<int64_t>(int64_t{value} - step, low));
}
int32_t SteppedUp(int32_t value, int64_t step, int64_t high) {
  return static_cast<int32_t>(std::min<int64_t>(int64_t{value} + step, high));
}

struct OptionsPage {
  SurfaceHandle pages[5];
  SurfaceHandle joystickSwitch;
  SurfaceHandle knob;
  EffectHandle moveSound = kNoEffect;
  EffectHandle leaveSound = kNoEffect;
  EffectHandle testSound = kNoEffect;
};

void LoadOptionsPage(WindowHandle window, OptionsPage& page) {
  for (int i = 0; i < 5; ++i) {
    const std::string name = ".\\stn001\\submenu" + std::to_string(i + 1) + ".stg";
    LoadZgf(window, name, page.pages[i], 0);
  }
  LoadZgf(window, ".\\stn001\\submenu6.stg", page.joystickSwitch, 1);
  LoadZgf(window, ".\\stn001\\submenu7.stg", page.knob, 1);
  page.moveSound = LoadGameEffect(window, ".\\common\\selected.snd");
  page.leaveSound = LoadGameEffect(window, ".\\common\\cursormv.snd");
  page.testSound = LoadGameEffect(window, ".\\common\\warning.snd");
}

void ReleaseOptionsPage(OptionsPage& page) {
  for (auto& surface : page.pages) surface.reset();
  page.joystickSwitch.reset();
  page.knob.reset();
}

void DrawOptionsPage(const OptionsPage& page, int32_t item) {
  BltFast(display.backSurface, 0, 0, page.pages[item - 1], Rect{0, 0, 640, 480},
          DDBLTFAST_NOCOLORKEY);
  // Positions outside the screen (only from a damaged file) make the copy
  // fail, and the knob is simply not drawn.
  BltFast(display.backSurface, static_cast<int>(VolumeKnobX(configRecord.volumeLevel)),
          kVolumeKnobY, page.knob, kKnobRect, DDBLTFAST_SRCCOLORKEY);
  BltFast(display.backSurface, static_cast<int>(SpeedKnobX(configRecord.slowdown)), kSpeedKnobY,
          page.knob, kKnobRect, DDBLTFAST_SRCCOLORKEY);
  BltFast(display.backSurface, kSwitchX, kSwitchY, page.joystickSwitch,
          configRecord.joystickSwitch == 0 ? kSwitchOffRect : kSwitchOnRect, DDBLTFAST_SRCCOLORKEY);
}

// Leaving the page: the sound, the settings saved, and which way out.
int LeavePage(WindowHandle window, OptionsPage& page, int result) {
  // The level set here holds for every effect from now on.
  ApplyEffectVolume();
  PlayEffect(window, page.leaveSound);
  ReleaseOptionsPage(page);
  SaveConfig();
  // The confirm that left the page is still held when the top menu starts.
  if (result == 1) menu.confirmHeldOver = 1;
  return result;
}

}  // namespace

int64_t VolumeKnobX(int32_t volumeLevel) { return 304 + (2 * int64_t{volumeLevel}) / 3; }
int64_t SpeedKnobX(int32_t slowdown) { return 304 + (4 * (200 - int64_t{slowdown})) / 3; }

void OptionLeft(int32_t item, ConfigRecord& record) {
  if (item == kOptionVolume) record.volumeLevel = SteppedDown(record.volumeLevel, 10, 0);
  if (item == kOptionSpeed) record.slowdown = SteppedUp(record.slowdown, 10, 200);
  if (item == kOptionJoystick) record.joystickSwitch = 1;
}

void OptionRight(int32_t item, ConfigRecord& record) {
  if (item == kOptionVolume) record.volumeLevel = SteppedUp(record.volumeLevel, 10, 400);
  if (item == kOptionSpeed) record.slowdown = SteppedDown(record.slowdown, 10, 0);
  if (item == kOptionJoystick) record.joystickSwitch = 0;
}

int RunOptionsMenu(WindowHandle window) {
  TraceScreen("options");
  if (ScreenMustEnd()) return 0;
  OptionsPage page;
  LoadOptionsPage(window, page);
  int32_t item = kOptionVolume;
  bool keysReleased = true;
  bool stickCentred = true;

  for (;;) {
    // Closing the window keeps what was set, as leaving the page would.
    if (ScreenMustEnd()) {
      ApplyEffectVolume();
      ReleaseOptionsPage(page);
      SaveConfig();
      return 0;
    }
    JoyInfo reading;
    ReadJoystick(0, reading);
    if ((KeyHeld(platform::VK_UP) || JoyUp(reading)) && item != kOptionVolume && keysReleased &&
        stickCentred) {
      PlayEffect(window, page.moveSound);
      --item;
    }
    if ((KeyHeld(platform::VK_DOWN) || JoyDown(reading)) && item != kOptionLeave && keysReleased &&
        stickCentred) {
      PlayEffect(window, page.moveSound);
      ++item;
    }
    // Left and right act on every frame they are held.
    if (KeyHeld(platform::VK_LEFT) || JoyLeft(reading)) {
      OptionLeft(item, configRecord);
      if (item == kOptionVolume) SetEffectVolume(page.testSound, configRecord.volumeLevel);
    }
    if (KeyPressedOrHeld(platform::VK_RIGHT) || JoyRight(reading)) {
      OptionRight(item, configRecord);
      if (item == kOptionVolume) SetEffectVolume(page.testSound, configRecord.volumeLevel);
    }
    keysReleased = !KeyHeld(platform::VK_UP) && !KeyHeld(platform::VK_DOWN);
    stickCentred = !JoyUp(reading) && !JoyDown(reading);
    // The switch takes effect at once, on this page too.
    input.joystickEnabled = configRecord.joystickSwitch;

    DrawOptionsPage(page, item);
    FlipScreen();
    if (KeyHeld(platform::VK_CONTROL) || reading.wButtons == 2) {
      PlayEffect(window, page.testSound);
    }
    const bool confirm = KeyHeld(platform::VK_RETURN) || reading.wButtons == 1;
    if (confirm && item == kOptionLeave) return LeavePage(window, page, 0);
    if (confirm && item == kOptionBack) return LeavePage(window, page, 1);
    ClearBackSurface(window);
  }
}
