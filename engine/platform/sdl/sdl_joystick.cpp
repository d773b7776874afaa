// Joysticks 0 and 1 in the units of the classic multimedia joystick calls:
// axes 0..65535 with the centre at 0x8000, buttons 1 to 4 as bits 0 to 3.
#include "engine/platform/sdl/sdl_state.h"

namespace platform {

namespace {

// Keeps up to two open devices in sdl.joysticks and turns their state into JoyInfo readings.
// SdlRefreshJoysticks matches the slots to SDL's current device numbers and is called again on
// device add and remove events; the caps and position calls only read slots it has opened. A slot
// with a controller is read through SDL's mapped pad layout, any other by raw axis and button
// numbers. The slots must be closed before SDL_Quit.
constexpr int kSlots = 2;

// The sum is made in int, so it cannot overflow: -32768 becomes 0, 0 becomes 0x8000 and 32767
// becomes 65535.
uint32_t AxisPosition(int16_t value) { return static_cast<uint32_t>(value + 32768); }

void CloseSlot(SdlJoystickSlot& slot) {
  if (slot.controller) {
    SDL_GameControllerClose(slot.controller);  // closes its joystick too
  } else if (slot.joystick) {
    SDL_JoystickClose(slot.joystick);
  }
  slot = SdlJoystickSlot{};
}

void OpenSlot(SdlJoystickSlot& slot, int deviceIndex) {
  if (SDL_IsGameController(deviceIndex)) {
    slot.controller = SDL_GameControllerOpen(deviceIndex);
    if (slot.controller) slot.joystick = SDL_GameControllerGetJoystick(slot.controller);
  }
  // Also the fallback when the controller could not be opened. If this fails too, the slot stays
  // closed and the next refresh tries again.
  if (!slot.joystick) slot.joystick = SDL_JoystickOpen(deviceIndex);
  slot.instance = slot.joystick ? SDL_JoystickInstanceID(slot.joystick) : -1;
}

bool SlotOpen(int id) { return id >= 0 && id < kSlots && sdl.joysticks[id].joystick != nullptr; }

void ReadController(SDL_GameController* pad, JoyInfo& info) {
  info.wXpos = AxisPosition(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX));
  info.wYpos = AxisPosition(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY));
  info.wZpos = 0x8000;
  // The pad's cross steers as well: it is what most players use in a 2D game.
  if (SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT)) info.wXpos = 0;
  if (SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) info.wXpos = 65535;
  if (SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP)) info.wYpos = 0;
  if (SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN)) info.wYpos = 65535;
  // The array order sets the bits: A and X held together give 1 | 4 = 5.
  const SDL_GameControllerButton buttons[4] = {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B,
                                               SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y};
  info.wButtons = 0;
  for (int i = 0; i < 4; ++i) {
    if (SDL_GameControllerGetButton(pad, buttons[i])) info.wButtons |= 1u << i;
  }
}

void ReadJoystickDevice(SDL_Joystick* stick, JoyInfo& info) {
  const int axes = SDL_JoystickNumAxes(stick);
  info.wXpos = axes > 0 ? AxisPosition(SDL_JoystickGetAxis(stick, 0)) : 0x8000;
  info.wYpos = axes > 1 ? AxisPosition(SDL_JoystickGetAxis(stick, 1)) : 0x8000;
  info.wZpos = axes > 2 ? AxisPosition(SDL_JoystickGetAxis(stick, 2)) : 0x8000;
  const int buttons = SDL_JoystickNumButtons(stick);
  info.wButtons = 0;
  for (int i = 0; i < 4 && i < buttons; ++i) {
    if (SDL_JoystickGetButton(stick, i)) info.wButtons |= 1u << i;
  }
}

}  // namespace

void SdlRefreshJoysticks() {
  for (int id = 0; id < kSlots; ++id) {
    SdlJoystickSlot& slot = sdl.joysticks[id];
    if (slot.joystick && !SDL_JoystickGetAttached(slot.joystick)) CloseSlot(slot);
  }
  // Joystick n is device n, as the system numbers them now.
  const int count = SDL_NumJoysticks();
  for (int id = 0; id < kSlots; ++id) {
    SdlJoystickSlot& slot = sdl.joysticks[id];
    if (id >= count) {
      if (slot.joystick) CloseSlot(slot);
      continue;
    }
    const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(id);
    // Device numbers shift but instance ids do not. With devices 0 and 1 open, losing 0 makes the
    // old 1 device 0: slot 0 is opened on it and slot 1 is closed.
    if (slot.joystick && slot.instance == instance) continue;
    if (slot.joystick) CloseSlot(slot);
    OpenSlot(slot, id);
  }
}

void SdlCloseJoysticks() {
  for (auto& slot : sdl.joysticks) CloseSlot(slot);
}

bool SdlJoystickCaps(int id, JoyCaps& caps) {
  if (!SlotOpen(id)) return false;
  caps = JoyCaps{0, 65535, 0, 65535};
  return true;
}

bool SdlJoystickPosition(int id, JoyInfo& info) {
  if (!SlotOpen(id)) return false;
  // The devices' state as the last event pump took it, as the keys are:
  // every read between two polls sees the same (a recording names polls).
  const SdlJoystickSlot& slot = sdl.joysticks[id];
  if (slot.controller) {
    ReadController(slot.controller, info);
  } else {
    ReadJoystickDevice(slot.joystick, info);
  }
  return true;
}

}  // namespace platform
