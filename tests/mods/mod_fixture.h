// What the mod scenarios share: the worked example of docs/MODDING.md run
// once as written (it makes the mod red-hero), and the game run with a mod
// up to its title or its lobby.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/shell/program_run.h"

namespace mods_test {

// The shell block of docs/MODDING.md between "<!-- MARKER: begin -->" and
// "<!-- MARKER: end -->", as written; empty when the markers are missing.
std::string ModdingShellBlock(const std::string& marker);

// The folder of the mod the worked example made, and what it printed.
const std::string& WorkedExampleMod();
const std::string& WorkedExampleOutput();

// Runs build/tarvola-content with the arguments (through the shell).
int RunTool(const std::string& args, std::string& output);

class ModRun : public shell_test::ProgramRun {
 protected:
  // The first frame of the title screen of the program, learnt once by
  // holding Space through the opening; then Space is let go at that frame.
  int64_t TitleFrame(const std::string& program = "tarvola");
  // The first frame of the lobby, reached from the top menu with Enter.
  int64_t LobbyFrame(const std::string& program = "tarvola", const std::string& args = "");
  std::string ToTheTitle(int64_t title) const;
  std::string ToTheLobby(int64_t menu) const;
  int64_t menuFrame = -1;
};

// Share of the sound's energy at the frequency (Goertzel), over the left
// channel of a 16-bit stereo WAV from frame first to frame last (60 a second).
double ShareAt(const std::string& wav, double hertz, int64_t first, int64_t last);

}  // namespace mods_test
