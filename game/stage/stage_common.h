// The small procedures every scene uses: the seven input tests, one frame
// of walking, the fading title, the exit question, the stage's copies into
// the back buffer, and the check that ends the stage when the program must end.
#pragma once

#include <cstdint>
#include <string>

#include "engine/display/display.h"
#include "engine/display/sprite.h"
#include "engine/input/joystick.h"
#include "game/content/stage_labels.h"

// Facing and walking direction.
enum : int32_t { kFacingLeft = 0, kFacingRight = 1 };

// Input tests, read after the frame's ReadJoystick(0, joy). Joystick buttons
// are compared as a whole word: two buttons together satisfy no test.
bool InputLeft(const JoyInfo& joy);
bool InputRight(const JoyInfo& joy);
bool InputDown(const JoyInfo& joy);     // crouch
bool InputFire(const JoyInfo& joy);     // Ctrl, or button 1 alone
bool InputRun(const JoyInfo& joy);      // Space touched, or button 2 alone
bool InputAdvance(const JoyInfo& joy);  // Space down, or button 1 alone (talk, pick up)
bool InputEscape(const JoyInfo& joy);   // Esc, or buttons 3 and 4 together

// What a walking scene keeps of the hero between frames.
struct WalkState {
  int32_t pose = 0;  // record of spriteRecords to draw
  int32_t facing = kFacingRight;
  int32_t counter = 0;  // animation counter, shared by both directions
};

// The animation rule of walking and running: the counter steps, and past
// (10 - walkSpeed) / 3 the record shows its next frame, cycling 0 to 14.
void AdvanceWalkFrame(SpriteRecord& record, int32_t& counter);
// One frame of walking left (kFacingLeft) or right (kFacingRight).
void WalkStep(int32_t direction, WalkState& walk);
// Standing: record 4 shows frame 0 facing right or 1 facing left, and is
// the pose to draw unless the input changes it.
void StandStill(WalkState& walk);
// Writes (heroX, heroY) into the pose's record and draws it.
void DrawHero(WindowHandle window, int32_t pose);

// The pixel columns behind a title (inclusive).
struct TitleBand {
  int32_t first, last;
};
inline constexpr TitleBand kLobbyTitleBand{180, 399};
inline constexpr TitleBand kCombatTitleBand{130, 499};

// Text drawn twice at one place in the back buffer: the outline in one
// colour, then the plain letters over it in another.
void DrawOutlined(WindowHandle window, int x, int y, const char* text, int32_t outline,
                  int32_t plain);

// One frame of a scene's fading title. counter and colour start at 0; the
// band and text are drawn only while the counter is below 200 and shown is
// true, and the counter stops at 220.
void DrawTitleCard(WindowHandle window, int32_t& counter, int32_t& colour, int x, int y,
                   TitleBand band, const char* text, bool shown = true);

// The exit question's answer line of the story's labels, naming the keys that
// answer: quitKeyName and resumeKeyName are the keys the player's settings
// made stand for Ctrl and Space (empty: none; the labels' own names then).
std::string ExitAnswerLine(const StageLabels& labels, const std::string& quitKeyName,
                           const std::string& resumeKeyName);
// The dark panel behind both lines of the question, as wide as a combat
// title's band, so that no letter of a title card is left beside it.
inline constexpr Rect kExitPanel{130, 194, 500, 260};

enum class ExitAnswer { kResume, kQuit };
// The exit question of the story's labels over the last frame, waiting for Ctrl / button 1 (quit)
// or Space / button 2 (resume). On quit the music stops and `stageEnd` and
// `quitFlag` are set; the scene then releases what it loaded itself and
// returns. When the program must end meanwhile it answers quit at once.
ExitAnswer ConfirmExit(WindowHandle window);

// Stage music: 1001 the hotel's track (scenes 1 to 3), 1002 the centre's
// (scenes 4 to 7). Loads and starts it, looping, unless it is already the
// current one.
inline constexpr int32_t kHotelMusic = 1001;
inline constexpr int32_t kCentreMusic = 1002;
void StartSceneMusic(int32_t music);

// Developer chords. Refill: Home down with Shift, F2 and F3 touched. Scene
// skip: the scene's key down with Shift, End and F4 touched.
bool RefillChord();
bool SceneSkipChord(int vk);

// True when the window was closed, a fatal error was shown or the process
// was asked to stop: `stageEnd` and `quitFlag` are then set, and the caller
// returns without drawing anything more.
bool StageMustEnd();

// Copies into the back buffer for the scenes, with the blit wait flag of
// this build. A copy that would reach past either surface's edge is refused
// whole (nothing written); an empty rectangle copies nothing and is no
// error; a picture that failed to load draws nothing. Returns 0 on success.
int CopyToBack(int x, int y, const SurfaceHandle& source, const Rect& rect);
int CopyToBackKeyed(int x, int y, const SurfaceHandle& source, const Rect& rect);
// The whole 640 x 480 picture to (0, 0).
int CopyFullScreen(const SurfaceHandle& source);
