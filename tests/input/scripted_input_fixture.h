// A headless test whose keys and joystick come from a script given by the
// test, with the input and wait state of the game at its defaults.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/input/joystick.h"
#include "engine/input/waits.h"
#include "engine/platform/headless/input_script.h"
#include "engine/platform/keyboard.h"
#include "tests/support/headless_fixture.h"

namespace input_test {

class ScriptedInputTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    input = InputState{};
    waitConfig = WaitConfig{};
  }
  // Starts over with this script.
  void UseScript(const std::string& text) {
    platform::InputScript script;
    std::string error;
    ASSERT_TRUE(platform::ParseInputScript(text, script, error)) << error;
    platform::ReleaseAllKeys();
    backend->script = script;
    backend->appliedFrame = UINT64_MAX;
    backend->ApplyScript();
  }
  uint32_t Now() { return backend->PeekMilliseconds(); }
};

}  // namespace input_test
