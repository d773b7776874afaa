#include "engine/platform/platform.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/platform/content_path.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/platform/input_recorder.h"
#include "engine/platform/keyboard.h"
#include "engine/platform/messages.h"
#include "engine/platform/output_file.h"
#include "engine/platform/png_writer.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/platform/trace.h"

namespace platform {
namespace {

struct PlatformState {
  std::unique_ptr<Backend> owned;
  Backend* backend = nullptr;
  RunOptions options;
  std::string programName;
  uint64_t frames = 0;
  uint32_t segment = 0, poll = 0;  // where in the frame the last poll was
  bool finished = false;
  std::atomic<bool> outputFailed{false};
  int nextHookId = 1;
  std::map<int, PresentOverlay> overlays;
  std::map<int, PumpHook> pumpHooks;
  std::vector<uint16_t> lastFrame;  // as the game drew it, before overlays
  std::vector<uint16_t> presentBuffer;
  std::vector<std::function<void()>> finishers;
  bool scriptAssist = false;
  uint64_t stillSavedFrame = UINT64_MAX;  // the frame whose pause picture was saved
  std::vector<ScriptedWait> scriptedWaits;  // the Wait lines of --input
  bool inScriptedWait = false;
  uint64_t scriptedWaitEndFrame = 0;
  uint32_t lastPresentMs = 0;  // the clock at the last present
};
PlatformState state;

void ResetState(const RunOptions& options) {
  state.frames = 0;
  state.segment = 0;
  state.poll = 0;
  state.finished = false;
  state.outputFailed = false;
  state.scriptAssist = false;
  state.stillSavedFrame = UINT64_MAX;
  state.options = options;
  state.inScriptedWait = false;
  state.overlays.clear();
  state.pumpHooks.clear();
  ResetMessages();
  ResetKeys();
  ForgetContentProblems();
}

void WriteSnapshot(const uint16_t* pixels, const char* kind = "frame") {
  char name[40];
  std::snprintf(name, sizeof name, "%s-%06llu.png", kind,
                static_cast<unsigned long long>(state.frames));
  const std::string path = state.options.snapDir + "/" + name;
  PendingOutput pending;
  std::string error;
  if (!BeginOutput(path, OutputOptions{}, pending, error) ||
      !WriteRgb565Png(pending.written, pixels, kScreenWidth, kScreenHeight, kScreenWidth, error)) {
    DiscardOutput(pending);
    ReportOutputFailure("cannot write the snapshot " + path);
    return;
  }
  if (!CommitOutput(pending, error)) {
    ReportOutputFailure(error);
    return;
  }
  // A pause's picture is no frame: it leaves the trace as it is.
  if (std::string_view(kind) != "frame") return;
  const uint32_t crc = FrameCrc32(pixels, static_cast<size_t>(kScreenWidth) * kScreenHeight);
  TraceEvent("snap", {{"file", path}, {"crc32", crc}});
}

}  // namespace

bool Start(const RunOptions& options, const std::string& programName) {
  // Named first: every line Start says goes out under the program's name.
  state.programName = programName;
  InputScript script;
  if (!options.inputFile.empty()) {
    std::string error;
    if (!LoadInputScript(options.inputFile, script, error)) {
      LogLine(error);
      return false;
    }
  }
  if (!OpenTrace(options.traceFile)) {
    LogLine("cannot write the trace " + options.traceFile);
    return false;
  }
  // An earlier back end goes first: an SDL one shuts SDL down as it goes,
  // which would take the new one's window and devices with it.
  state.owned.reset();
  state.backend = nullptr;
  std::unique_ptr<Backend> backend;
  if (options.headless) {
    backend = CreateHeadlessBackend(script);
  } else {
    std::string error;
    backend = CreateSdlBackend(options, script, error);
    if (!backend) {
      LogLine(error);
      CloseTrace();
      return false;
    }
  }
  if (!options.recordFile.empty()) {
    std::string error;
    if (!StartInputRecording(options.recordFile, programName, error)) {
      LogLine(error);
      CloseTrace();
      return false;
    }
  }
  ResetState(options);
  state.scriptAssist = script.assist;
  state.scriptedWaits = script.waits;
  state.owned = std::move(backend);
  state.backend = state.owned.get();
  CatchStopSignals();
  return true;
}

void StartWith(Backend* backend, const RunOptions& options) {
  ResetState(options);
  state.scriptedWaits.clear();
  state.owned.reset();
  state.backend = backend;
}

bool Started() { return state.backend != nullptr; }
const RunOptions& Options() { return state.options; }
bool ScriptAsksAssist() { return state.scriptAssist; }
Backend& Current() { return *state.backend; }

void AtFinish(std::function<void()> finisher) { state.finishers.push_back(std::move(finisher)); }

void LogLine(const std::string& line) {
  const std::string program = state.programName.empty() ? "" : state.programName + ": ";
  std::fprintf(stderr, "%s%s\n", program.c_str(), line.c_str());
}

void ReportOutputFailure(const std::string& line) {
  LogLine(line);
  state.outputFailed = true;
}

int Finish(int exitCode, const char* reason) {
  if (state.finished || !state.backend) return exitCode;
  state.finished = true;
  FinishInputRecording();
  for (auto it = state.finishers.rbegin(); it != state.finishers.rend(); ++it) (*it)();
  state.finishers.clear();
  // The exit event carries the code the process returns: an output lost
  // by now (the recording's last lines, the sound file's end) fails the run.
  if (exitCode == 0 && state.outputFailed) {
    exitCode = 1;
    reason = "output failed";
  }
  if (reason) {
    TraceEvent("exit", {{"code", exitCode}, {"reason", reason}});
  } else {
    TraceEvent("exit", {{"code", exitCode}});
  }
  CloseTrace();
  state.backend->CloseWindow();
  // The trace itself may be what failed to close.
  return exitCode == 0 && state.outputFailed ? 1 : exitCode;
}

void ExitNow(int exitCode, const char* reason) {
  const int code = Finish(exitCode, reason);
  std::fflush(nullptr);
  std::_Exit(code);
}

bool OpenWindow(const std::string& title) {
  // Opening the window takes the first look at the input: a poll.
  ++state.poll;
  const bool opened = state.backend->OpenWindow(title);
  RecordPoll();
  return opened;
}

void PresentFrame(const uint16_t* pixels, int pitchBytes) {
  const int pitchPixels = pitchBytes / 2;
  state.lastFrame.resize(static_cast<size_t>(kScreenWidth) * kScreenHeight);
  for (int y = 0; y < kScreenHeight; ++y) {
    // Rows are copied one by one to drop any padding: with a pitch of 2048 bytes, row 2 starts at
    // pixel 2048 of the source but at 1280 of lastFrame.
    const uint16_t* src = pixels + static_cast<size_t>(y) * pitchPixels;
    std::copy(src, src + kScreenWidth, state.lastFrame.begin() + y * kScreenWidth);
  }
  RefreshDisplay();
}

void RefreshDisplay() {
  ++state.frames;
  state.segment = 0;
  state.poll = 0;
  state.lastFrame.resize(static_cast<size_t>(kScreenWidth) * kScreenHeight);
  // Overlays draw on a copy; without any the frame goes out as it is.
  const uint16_t* shown = state.lastFrame.data();
  if (!state.overlays.empty()) {
    state.presentBuffer = state.lastFrame;
    for (auto& [id, overlay] : state.overlays) overlay(state.presentBuffer.data(), kScreenWidth);
    shown = state.presentBuffer.data();
  }
  state.backend->PresentFrame(shown, kScreenWidth * 2);
  state.lastPresentMs = state.backend->PeekMilliseconds();
  RecordPoll();
  if (state.options.snapFrames.count(state.frames)) WriteSnapshot(shown);
  FlushInputRecording();
  // A run whose outputs are being lost ends at once.
  if (state.outputFailed) ExitNow(1, "output failed");
  if (state.options.maxFrames >= 0 &&
      state.frames >= static_cast<uint64_t>(state.options.maxFrames)) {
    ExitNow(0, "max-frames");
  }
}

uint64_t FrameCount() { return state.frames; }

const std::vector<uint16_t>& LastFrame() { return state.lastFrame; }

void BlankShownFrame() {
  state.lastFrame.assign(static_cast<size_t>(kScreenWidth) * kScreenHeight, 0);
}

void PresentStill(const uint16_t* pixels, int pitchBytes) {
  state.backend->PresentStill(pixels, pitchBytes);
  if (state.stillSavedFrame == state.frames || !state.options.snapFrames.count(state.frames))
    return;
  state.stillSavedFrame = state.frames;
  std::vector<uint16_t> still(static_cast<size_t>(kScreenWidth) * kScreenHeight);
  for (int y = 0; y < kScreenHeight; ++y) {
    const uint16_t* src = pixels + static_cast<size_t>(y) * (pitchBytes / 2);
    std::copy(src, src + kScreenWidth, still.begin() + y * kScreenWidth);
  }
  WriteSnapshot(still.data(), "pause");
}

bool WindowHasFocus() { return state.backend->HasFocus(); }

int AddPresentOverlay(PresentOverlay overlay) {
  const int id = state.nextHookId++;
  state.overlays[id] = std::move(overlay);
  return id;
}
void RemovePresentOverlay(int id) { state.overlays.erase(id); }

int AddPumpHook(PumpHook hook) {
  const int id = state.nextHookId++;
  state.pumpHooks[id] = std::move(hook);
  return id;
}
void RemovePumpHook(int id) { state.pumpHooks.erase(id); }

void PumpEvents() {
  // The hooks go first: one may present a frame (a clip shown while the game
  // waits), and the input the caller reads after this pump must be the
  // input of the poll it was taken at, in the frame it was taken in.
  // Copy: a hook may remove itself.
  auto hooks = state.pumpHooks;
  for (auto& [id, hook] : hooks) hook();
  ++state.poll;
  state.backend->PumpEvents();
  CloseOnStopSignal();
  RecordPoll();
}

bool JoyGetDevCaps(int id, JoyCaps& caps) { return state.backend->JoystickCaps(id, caps); }
bool JoyGetPos(int id, JoyInfo& info) {
  const bool ok = state.backend->JoystickPosition(id, info);
  RecordJoystick(id, ok, info);
  return ok;
}

InputPosition CurrentInputPosition() { return {state.frames, state.segment, state.poll}; }

void MarkWaitBoundary() {
  ++state.segment;
  state.poll = 0;
}
WaitRun BeginWait() {
  MarkWaitBoundary();
  WaitRun wait;
  wait.start = CurrentInputPosition();
  for (const ScriptedWait& scripted : state.scriptedWaits) {
    if (scripted.start == wait.start) {
      wait.scripted = true;
      wait.scriptedEnd = scripted.end;
      state.inScriptedWait = true;
      state.scriptedWaitEndFrame = scripted.end.frame;
      break;
    }
  }
  return wait;
}

bool WaitReachedScriptedEnd(const WaitRun& wait) {
  if (!wait.scripted) return false;
  // Frames the recorded run showed during the wait (a clip) and this one has
  // not: when nothing has presented for three frames' time (the clip ran out
  // sooner here), the last picture is shown again, so that the wait reaches
  // its frame and never hangs. A clip still playing presents well before.
  constexpr uint32_t kStalledMs = 50;
  if (state.frames < wait.scriptedEnd.frame &&
      state.backend->PeekMilliseconds() - state.lastPresentMs >= kStalledMs) {
    RefreshDisplay();
  }
  return CurrentInputPosition() >= wait.scriptedEnd;
}

void EndWait(const WaitRun& wait) {
  RecordWait(wait.start, CurrentInputPosition());
  state.inScriptedWait = false;
  MarkWaitBoundary();
}

bool ScriptedWaitEndsThisFrame() {
  return state.inScriptedWait && state.frames >= state.scriptedWaitEndFrame;
}

uint32_t TimeGetTime() { return state.backend->Milliseconds(); }
uint64_t QueryPerformanceCounter() { return state.backend->CounterTicks(); }
void IdleBriefly() { state.backend->IdleBriefly(); }

void MessageBox(const std::string& text, const std::string& caption, BoxIcon icon) {
  state.backend->ShowMessageBox(text, caption, icon);
}

void ShowCursor(bool visible) { state.backend->SetCursorVisible(visible); }

}  // namespace platform
