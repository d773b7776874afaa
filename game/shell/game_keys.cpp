/*
 * Keeps the key help as a constant table and hands it out as a read-only span. The lines are text
 * only and bind no key, so a change to the controls must be repeated here by hand.
 */
#include "game/shell/game_keys.h"

namespace {

// The description starts at column 17 in every line, counted from 0; the longest key name,
// "buttons 3 and 4", leaves two spaces.
constexpr const char* kGameKeyLines[] = {
    "Left, Right      walk",
    "Space (held)     run, with Left or Right, in the fights",
    "Ctrl             fire (the hero stands still while he fires)",
    "Down             crouch; with Left or Right: turn; with Ctrl: a low shot",
    "Space            next line of a talk; pick up; from the title to the menu",
    "Space            skip a clip; cut a pause of the prologue short (Esc ends it)",
    "Up, Down, Enter  choose and confirm in the menus",
    "Left, Right      volume, game speed and joystick in OPTIONS (Ctrl: test sound)",
    "Esc              the exit question: Ctrl leaves the game, Space plays on",
    "P, Pause         pause in the hotel and the fights, and play on (a pad: Start)",
    "Alt+Enter        fullscreen or window",
    "F12              save the picture as a PNG in the pictures folder",
    "stick            as the arrows, once JOYSTICK is ON in OPTIONS (the buttons too)",
    "button 1         fire; confirm; skip; next line; yes to the exit question",
    "button 2         run; test sound in OPTIONS; no to the exit question",
    "buttons 3 and 4  together: the exit question",
};

}  // namespace

// The span takes its length from the array, so a new line needs no count changed.
const std::span<const char* const> gameKeyLines = kGameKeyLines;
