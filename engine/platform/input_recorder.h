// --record FILE: everything the program read from the keyboard, the
// joysticks and the window's close button, written as an input script
// whose rules name the polls where each change was seen. Replayed with
// --input FILE --headless, the program reads the same at every poll.
#pragma once

#include <string>

#include "engine/platform/platform.h"

namespace platform {

// Opens the file (false with a one-line reason when it cannot be written).
bool StartInputRecording(const std::string& path, const std::string& programName,
                         std::string& error);
// After every poll: the scripted keys that went down or up since the
// previous one, and the close button.
void RecordPoll();
// After every joystick read: the reading the program got (ok false when
// the system had none).
void RecordJoystick(int id, bool ok, const JoyInfo& info);
// Writes the "assist on" line: the run plays with the game's assist.
void RecordAssist();
// At every present: sends what was written on to the file; one that cannot
// take it is an output failure (the run ends at once).
void FlushInputRecording();
// At the end of every wait: where it began and the poll it ended at.
void RecordWait(const InputPosition& start, const InputPosition& end);
// Writes the rules still open (held to the end) and closes the file.
void FinishInputRecording();

}  // namespace platform
