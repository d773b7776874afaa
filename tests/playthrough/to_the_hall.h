// A new game played by the real program up to the elevator hall: through
// the opening and the menu, the hotel's conversation, the wallet and the
// taxi, found one scene at a time from the trace.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "tests/shell/program_run.h"

namespace playthrough_test {

class HallRun : public shell_test::ProgramRun {
 protected:
  // The script that brings the program (with these extra arguments) to the
  // elevator hall, ending the frame before it; hall is the frame the hall
  // starts at (its "scene" event). "" and hall 0 when a step was not reached.
  std::string ToTheElevatorHall(const std::string& args, int64_t& hall,
                                const std::string& program = "tarvola");
  // Frame of the first trace event with this text; -1 when there is none.
  int64_t FirstFrame(const std::string& event, const std::string& contains) const;
};

// A committed scene input with every frame moved by offset (comments dropped).
std::string ShiftedInput(const std::filesystem::path& file, int64_t offset);

}  // namespace playthrough_test
