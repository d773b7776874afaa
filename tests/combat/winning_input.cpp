/*
 * Builds the path of an input script from scene and slowdown, then reads it whole; a file that
 * cannot be opened gives an empty string.
 */
#include "tests/combat/winning_input.h"

#include <fstream>
#include <sstream>

namespace combat_test {

std::string WinningFile(int32_t scene, int32_t slowdown) {
  return std::string(COMBAT_WINNING_DIR) + "/scene" + std::to_string(scene) + "-slowdown" +
         std::to_string(slowdown) + ".input";
}

std::string WinningInput(int32_t scene, int32_t slowdown) {
  std::ifstream in(WinningFile(scene, slowdown));
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace combat_test
