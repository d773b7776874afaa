// The program entry of `tarvola-stream`; the build variant linked with it says
// which program it is.
#include "game/shell/run_program.h"

int main(int argc, char** argv) { return RunProgram(argc, argv); }
