#include "engine/platform/headless/headless_backend.h"

#include <algorithm>
#include <cstdio>

#include "engine/platform/keyboard.h"
#include "engine/platform/messages.h"
#include "engine/platform/trace.h"

namespace platform {

bool HeadlessBackend::OpenWindow(const std::string&) {
  windowOpen = true;
  ApplyScript();
  return true;
}

void HeadlessBackend::CloseWindow() { windowOpen = false; }

void HeadlessBackend::PresentFrame(const uint16_t*, int) {
  // Each present comes at least one 60 Hz frame after the previous one, as
  // the real back end's pacing holds it; waits inside the frame have already
  // moved the clock, so it never goes back. Kept in sixtieths of a
  // microsecond so that frames without waits fall exactly on frame / 60 s.
  const uint64_t paced = clock.lastPresentSixtieths + 1000000;
  const uint64_t now = clock.microseconds * 60;
  clock.lastPresentSixtieths = std::max(paced, now);
  clock.microseconds = clock.lastPresentSixtieths / 60;
  ApplyScript();
}

void HeadlessBackend::PumpEvents() { ApplyScript(); }

void HeadlessBackend::ApplyScript() {
  const InputPosition position = CurrentInputPosition();
  const bool newFrame = position.frame != appliedFrame;
  if (appliedFrame == UINT64_MAX) cursor.frame = UINT64_MAX;  // the script was replaced
  appliedFrame = position.frame;
  ScriptKeys now;
  if (!ReadScriptAt(script, cursor, position, now)) return;
  // Only a change reaches the key table: a key held over many frames went
  // down once, as a real key does. A new frame sets every scripted key.
  for (int vk : script.allKeys) {
    const bool held = ListsKey(now.held, vk);
    const bool tapped = ListsKey(now.tapped, vk);
    if (tapped) SetKeyState(vk, true);
    if (newFrame || tapped || held != ListsKey(cursor.held, vk)) SetKeyState(vk, held);
  }
  cursor.held = now.held;
  if (now.close) RequestWindowClose();
}

bool HeadlessBackend::JoystickCaps(int, JoyCaps& caps) {
  if (!script.mentionsJoystick) return false;
  caps = JoyCaps{0, 65535, 0, 65535};
  return true;
}

bool HeadlessBackend::JoystickPosition(int id, JoyInfo& info) {
  if (!script.mentionsJoystick) return false;
  info = JoyInfo{0x8000, 0x8000, 0x8000, 0};
  ScriptJoystick(script, id, CurrentInputPosition(), info);
  return true;
}

uint32_t HeadlessBackend::Milliseconds() {
  const uint32_t now = static_cast<uint32_t>(clock.microseconds / 1000);
  clock.microseconds += 1000;
  return now;
}

uint64_t HeadlessBackend::CounterTicks() {
  // The virtual microseconds in counter ticks, split so that neither part
  // can overflow and the result is exact whatever the counter's rate.
  const uint64_t now = clock.microseconds / 1000000 * kCounterFrequency +
                       clock.microseconds % 1000000 * kCounterFrequency / 1000000;
  clock.microseconds += 1000;
  return now;
}

uint32_t HeadlessBackend::PeekMilliseconds() {
  return static_cast<uint32_t>(clock.microseconds / 1000);
}

void HeadlessBackend::IdleBriefly() {}

void HeadlessBackend::ShowMessageBox(const std::string& text, const std::string& caption, BoxIcon) {
  lastBoxText = text;
  lastBoxCaption = caption;
  std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
  TraceEvent("messagebox", {{"caption", caption}, {"text", text}});
}

void HeadlessBackend::SetCursorVisible(bool) {}

std::unique_ptr<Backend> CreateHeadlessBackend(const InputScript& script) {
  auto backend = std::make_unique<HeadlessBackend>();
  backend->script = script;
  return backend;
}

}  // namespace platform
