// Text tests start and end with the fonts emptied, so one test's glyphs
// never show in the next.
#pragma once

#include "engine/text/fonts.h"
#include "tests/support/headless_fixture.h"

namespace testing_support {

class FontResetTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    ResetFonts();
  }
  void TearDown() override {
    ResetFonts();
    HeadlessTest::TearDown();
  }
};

}  // namespace testing_support
