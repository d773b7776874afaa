// The committed winning inputs of the combat levels (tests/combat/winning):
// one script a scene and slowdown, its frames counted from the scene's start.
#pragma once

#include <cstdint>
#include <string>

namespace combat_test {

// The file of a scene's winning input at this slowdown.
std::string WinningFile(int32_t scene, int32_t slowdown);
// Its text ("" when there is no such file).
std::string WinningInput(int32_t scene, int32_t slowdown);

}  // namespace combat_test
