// The entry shared by both game programs: the command line, the platform,
// the game, and the end of the run.
#pragma once

// Returns the process's exit code.
int RunProgram(int argc, char** argv);
