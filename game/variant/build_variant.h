// What tells the two game programs apart. Both run the same screens and
// scenes; each program links one definition of this record (and its own audio
// back end), and the code reads the differences from here instead of from
// conditional compilation.
#pragma once

#include <array>
#include <cstdint>

#include "engine/input/waits.h"
#include "game/content/story_language.h"

struct BuildVariant {
  const char* programName;     // "tarvola" or "tarvola-stream"
  const char* programSummary;  // what the program is: the first line of --help

  // Engine: how waits measure their durations.
  WaitClock waitClock;
  // Copies of the opening, the scenes and the ending add the blit wait flag.
  bool blitWaitFlag;

  // Shell: the outer loop takes every waiting message before the menu
  // (true) or one message a pass (false).
  bool drainMessageQueue;

  // Configuration: `slowdown` of a first start.
  int32_t defaultSlowdown;

  // Opening: holds in microseconds (the wait's unit of this build).
  uint64_t logoHold;
  uint64_t openingHold;
  uint64_t firstCreditHold;
  // The prologue picture's source rectangle.
  int32_t prologueSourceLeft, prologueSourceTop, prologueSourceRight, prologueSourceBottom;
  // The layout of the prologue's text table, the number of lines of each of
  // the four credit screens (taken in order from entry 0), and the table
  // entry where the four story pages begin.
  PrologueLayout prologueLayout;
  std::array<int32_t, 4> creditLineCounts;
  int32_t firstStoryEntry;
  // The frames of the fades dispatch window messages and test Esc.
  bool prologueFramesPumpAndTestEsc;

  // Title: its frames dispatch window messages; the leave sound is loaded
  // before the loop instead of when it is played.
  bool titlePumpsMessages;
  bool titleLoadsLeaveSoundFirst;

  // Stage: the first wait of a combat scene's opening remark, and whether the
  // floor runner plays its sound in both directions.
  uint32_t remarkFirstWait;
  bool runnerSoundBothWays;
};

// The record of the program being built; defined once per executable.
extern const BuildVariant buildVariant;
