// The platform layer: the only interface between the engine and the machine.
// Two back ends stand behind it: SDL2 (a real window) and headless (tests and
// tools, fully deterministic). Everything above this header is portable C++.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/input_position.h"
#include "engine/platform/run_options.h"

namespace platform {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

// Joystick records in the units of the classic multimedia joystick calls:
// positions 0..65535 with 0x8000 at the centre, buttons as a 4-bit word.
struct JoyCaps {
  uint32_t wXmin = 0, wXmax = 0, wYmin = 0, wYmax = 0;
};
struct JoyInfo {
  uint32_t wXpos = 0, wYpos = 0, wZpos = 0, wButtons = 0;
};

// Icons of message boxes.
enum class BoxIcon { kNone, kError, kWarning, kInformation };

// The back end behind the free functions below. Virtual dispatch happens
// here and nowhere else in the engine.
struct Backend {
  virtual ~Backend() = default;
  // Creates the game's window. Returns false (after saying why on stderr)
  // when no display can be had.
  virtual bool OpenWindow(const std::string& title) = 0;
  virtual void CloseWindow() = 0;
  // Shows a 640 x 480 RGB565 frame and holds the fixed 60 Hz pace.
  virtual void PresentFrame(const uint16_t* pixels, int pitchBytes) = 0;
  // Takes pending window-system events (keys, joystick, close requests).
  // Key changes are reported through SetKeyState (keyboard.h).
  virtual void PumpEvents() = 0;
  virtual bool JoystickCaps(int id, JoyCaps& caps) = 0;
  virtual bool JoystickPosition(int id, JoyInfo& info) = 0;
  // Clock reads. A headless read costs 1 ms of virtual time; the peek
  // (for the trace) costs nothing.
  virtual uint32_t Milliseconds() = 0;
  virtual uint64_t CounterTicks() = 0;
  virtual uint32_t PeekMilliseconds() = 0;
  // One pass of a busy wait: gives the processor away for about 1 ms.
  virtual void IdleBriefly() = 0;
  virtual void ShowMessageBox(const std::string& text, const std::string& caption,
                              BoxIcon icon) = 0;
  virtual void SetCursorVisible(bool visible) = 0;
  // A picture shown while the game is paused: not a frame of the game, at
  // the same 60 Hz pace. Headless shows nothing.
  virtual void PresentStill(const uint16_t* /*pixels*/, int /*pitchBytes*/) {}
  // False while another window has the keyboard or ours is minimised.
  virtual bool HasFocus() { return true; }
};

// Starts the chosen back end. Returns false after printing one clear line
// when the options cannot be honoured (bad input script, no display ...).
bool Start(const RunOptions& options, const std::string& programName);
// Installs a back end directly (tests).
void StartWith(Backend* backend, const RunOptions& options);
bool Started();
const RunOptions& Options();
// Whether the --input script has an "assist on" line.
bool ScriptAsksAssist();
Backend& Current();

// Ends the run: writes the exit event, finishes the trace and the recorders,
// closes the window. Safe to call more than once. Returns the exit code the
// process must end with: 1 instead of 0 when an output of the run (trace,
// snapshot, --audio-out) could not be written.
int Finish(int exitCode, const char* reason = nullptr);
// An output of the run could not be written: prints "PROGRAM: line" on
// stderr; the run ends with code 1 at its next frame (or at its end).
void ReportOutputFailure(const std::string& line);
// One line of the program's own log on stderr: "PROGRAM: line".
void LogLine(const std::string& line);
// Work to do when the run finishes (recorders flushing their files).
void AtFinish(std::function<void()> finisher);
// Finish, then leave the process at once (used by --max-frames).
[[noreturn]] void ExitNow(int exitCode, const char* reason);

// Display.
bool OpenWindow(const std::string& title);
void PresentFrame(const uint16_t* pixels, int pitchBytes);
// Shows the last presented frame again, at the same 60 Hz pace, as a
// monitor keeps refreshing a picture that does not change (screens that
// wait for a window message call it while idle). Counts as a frame.
void RefreshDisplay();
// Number of frames presented so far (0 before the first).
uint64_t FrameCount();
// The last presented frame as the program drew it, 640 x 480 (empty before
// the first present).
const std::vector<uint16_t>& LastFrame();
// Makes the shown picture black without presenting a frame: what a media
// window leaves uncovered while the program waits is black from then on.
void BlankShownFrame();
// Shows a 640 x 480 picture while the game is paused. It is no frame: the
// frame count, the snapshots and the clocks do not move for it. When --snap
// names the current frame, the first still of that frame is also saved as
// DIR/pause-NNNNNN.png.
void PresentStill(const uint16_t* pixels, int pitchBytes);
// Whether the window has the keyboard and is not minimised (always headless).
bool WindowHasFocus();

// Extra drawing applied to every presented frame before it is shown (the
// media window draws its picture here). Returns an id for RemovePresentOverlay.
using PresentOverlay = std::function<void(uint16_t* pixels, int pitchPixels)>;
int AddPresentOverlay(PresentOverlay overlay);
void RemovePresentOverlay(int id);
// Called on every event pump (waits pump once per pass), so that players of
// media can keep time while the game polls.
using PumpHook = std::function<void()>;
int AddPumpHook(PumpHook hook);
void RemovePumpHook(int id);

// Input and time.
void PumpEvents();
// The poll the program made last (see input_position.h).
InputPosition CurrentInputPosition();
// A wait calls this as it begins and as it ends: the polls after it count
// from 1 again in a new segment.
void MarkWaitBoundary();
// A wait of the program, from its first boundary to its last. When the input
// script records where the wait that begins here ended (a Wait line), the
// wait ends at that poll instead of by its clock, so that a replay ends it
// where the recorded run did, whatever the clocks of the two runs.
struct WaitRun {
  InputPosition start;
  bool scripted = false;
  InputPosition scriptedEnd;
};
WaitRun BeginWait();  // marks the boundary
// Whether a scripted wait has come to its recorded end.
bool WaitReachedScriptedEnd(const WaitRun& wait);
// Marks the closing boundary; the recorder notes where the wait ended.
void EndWait(const WaitRun& wait);
// Whether a scripted wait now running ends in the current frame: nothing
// presents another frame before it ends.
bool ScriptedWaitEndsThisFrame();
// Both bits of the classic asynchronous key query: 0x8000 when the key is
// down now, bit 0 when it went down since the previous query of that key.
int16_t GetAsyncKeyState(int vk);
bool JoyGetDevCaps(int id, JoyCaps& caps);
bool JoyGetPos(int id, JoyInfo& info);
uint32_t TimeGetTime();
uint64_t QueryPerformanceCounter();
// Ticks per second of QueryPerformanceCounter: the PC timer's rate, as the
// performance counter of the machines the game was made on ran.
constexpr uint64_t kCounterFrequency = 1193182;
void IdleBriefly();

// Message boxes block until answered on a display; headless they are
// written to stderr and to the trace.
void MessageBox(const std::string& text, const std::string& caption, BoxIcon icon);
void ShowCursor(bool visible);

}  // namespace platform
