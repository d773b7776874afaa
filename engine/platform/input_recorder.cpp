#include "engine/platform/input_recorder.h"

#include <cstdio>
#include <map>

#include "engine/platform/headless/input_script.h"
#include "engine/platform/keyboard.h"
#include "engine/platform/messages.h"
#include "engine/platform/platform.h"

namespace platform {
namespace {

struct OpenReading {
  InputPosition start;
  JoyInfo info;
};

struct Recorder {
  std::FILE* file = nullptr;
  std::string path;
  std::map<int, InputPosition> heldSince;  // keys down, from the poll they went down
  std::map<int, OpenReading> joysticks;    // readings still in force, by joystick
  bool closeWritten = false;
  bool failed = false;  // said once; the run is ending
};
Recorder recorder;

void WriteRule(const InputPosition& start, const InputPosition& end, const std::string& what) {
  const std::string line = RangeText(start, end) + " " + what + "\n";
  std::fputs(line.c_str(), recorder.file);
}

std::string JoyText(int id, const JoyInfo& info) {
  return "joy " + std::to_string(id) + " " + std::to_string(info.wXpos) + " " +
         std::to_string(info.wYpos) + " " + std::to_string(info.wButtons);
}

void EndReading(int id, const InputPosition& end) {
  auto it = recorder.joysticks.find(id);
  if (it == recorder.joysticks.end()) return;
  // A reading replaced at the poll it was first seen was never read there
  // by anyone else: nothing to write.
  if (it->second.start < end) WriteRule(it->second.start, end, JoyText(id, it->second.info));
  recorder.joysticks.erase(it);
}

bool SameReading(const JoyInfo& a, const JoyInfo& b) {
  return a.wXpos == b.wXpos && a.wYpos == b.wYpos && a.wButtons == b.wButtons;
}

}  // namespace

bool StartInputRecording(const std::string& path, const std::string& programName,
                         std::string& error) {
  FinishInputRecording();
  recorder = Recorder{};
  recorder.file = std::fopen(path.c_str(), "w");
  recorder.path = path;
  if (!recorder.file) {
    error = "cannot write the recording " + path;
    return false;
  }
  std::fprintf(recorder.file,
               "# input read by %s, frame by frame and poll by poll;\n"
               "# replay with --input FILE --headless\n",
               programName.c_str());
  return true;
}

void RecordAssist() {
  if (recorder.file) std::fputs("assist on\n", recorder.file);
}

void RecordPoll() {
  if (!recorder.file) return;
  const InputPosition now = CurrentInputPosition();
  for (int vk : ScriptKeyCodes()) {
    const bool down = KeyIsDown(vk);
    const bool wentDown = TakeKeyWentDown(vk);
    const auto held = recorder.heldSince.find(vk);
    if (held != recorder.heldSince.end()) {
      if (down) continue;
      WriteRule(held->second, now, ScriptKeyName(vk));
      recorder.heldSince.erase(held);
      if (wentDown) WriteRule(now, now, ScriptKeyName(vk));  // up, down and up again
    } else if (down) {
      recorder.heldSince[vk] = now;
    } else if (wentDown) {
      // Down and up again between two polls: a press the readers still see.
      WriteRule(now, now, ScriptKeyName(vk));
    }
  }
  if (WindowCloseRequested() && !recorder.closeWritten) {
    recorder.closeWritten = true;
    std::fputs((PositionText(now) + " Close\n").c_str(), recorder.file);
  }
}

void RecordJoystick(int id, bool ok, const JoyInfo& info) {
  if (!recorder.file) return;
  const InputPosition now = CurrentInputPosition();
  const auto open = recorder.joysticks.find(id);
  if (open != recorder.joysticks.end() && ok && SameReading(open->second.info, info)) return;
  EndReading(id, now);
  if (ok) recorder.joysticks[id] = OpenReading{now, info};
}

void FlushInputRecording() {
  if (!recorder.file || recorder.failed) return;
  // Sent on at every frame, so a recording that cannot be written ends the
  // run at the next frame, not at its end.
  if (std::fflush(recorder.file) != 0 || std::ferror(recorder.file) != 0) {
    recorder.failed = true;
    ReportOutputFailure("cannot write the recording " + recorder.path);
  }
}

void RecordWait(const InputPosition& start, const InputPosition& end) {
  if (!recorder.file) return;
  std::fputs((PollText(start) + "-" + PollText(end) + " Wait\n").c_str(), recorder.file);
}

void FinishInputRecording() {
  if (!recorder.file) return;
  // What is still held is held to the end of the current frame.
  const InputPosition end{CurrentInputPosition().frame + 1, 0, 0};
  for (const auto& [vk, start] : recorder.heldSince) WriteRule(start, end, ScriptKeyName(vk));
  while (!recorder.joysticks.empty()) EndReading(recorder.joysticks.begin()->first, end);
  // A recording that did not all reach its file fails the run.
  const bool written = std::ferror(recorder.file) == 0;
  if ((std::fclose(recorder.file) != 0 || !written) && !recorder.failed) {
    ReportOutputFailure("cannot write the recording " + recorder.path);
  }
  recorder = Recorder{};
}

}  // namespace platform
