// Feeds arbitrary bytes to the input-script parser and plays what parsed
// at a run of polls (every frame's present, passes of a wait), writing each
// rule's span (and each wait's line) back as the recorder would and reading
// it again; the same bytes go to the reader of the desktop's user-dirs.dirs
// and through the trace's string escaping, whose output must hold no control
// character and no byte that never starts or continues well-formed UTF-8.
#include <cstdint>
#include <string>

#include "engine/platform/headless/input_script.h"
#include "engine/platform/pictures_folder.h"
#include "engine/platform/trace.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  platform::PicturesFolderFromUserDirs(text, "/home/fuzz");
  for (const unsigned char c : platform::JsonEscape(text)) {
    if (c < 0x20 || c == 0xC0 || c == 0xC1 || c >= 0xF5) __builtin_trap();
  }
  platform::InputScript script;
  std::string error;
  if (!platform::ParseInputScript(text, script, error)) return 0;
  for (const platform::InputRule& rule : script.rules) {
    const std::string span =
        platform::RangeText(platform::RuleStart(rule), platform::RuleEnd(rule));
    platform::InputScript again;
    if (!platform::ParseInputScript(span + " Space\n", again, error)) __builtin_trap();
    if (platform::RuleStart(again.rules[0]) != platform::RuleStart(rule) ||
        platform::RuleEnd(again.rules[0]) != platform::RuleEnd(rule)) {
      __builtin_trap();
    }
  }
  // Each wait's line as the recorder writes it reads back as the same wait.
  for (const platform::ScriptedWait& wait : script.waits) {
    platform::InputScript again;
    const std::string line =
        platform::PollText(wait.start) + "-" + platform::PollText(wait.end) + " Wait\n";
    if (!platform::ParseInputScript(line, again, error) || again.waits.size() != 1 ||
        again.waits[0].start != wait.start || again.waits[0].end != wait.end) {
      __builtin_trap();
    }
  }
  platform::ScriptCursor cursor;
  platform::ScriptKeys keys;
  for (uint64_t frame = 0; frame < 8; ++frame) {
    for (uint32_t segment = 0; segment < 3; ++segment) {
      for (uint32_t poll = 0; poll < 6; ++poll) {
        platform::ReadScriptAt(script, cursor, {frame, segment, poll}, keys);
        platform::JoyInfo info;
        platform::ScriptJoystick(script, 0, {frame, segment, poll}, info);
      }
    }
  }
  return 0;
}
