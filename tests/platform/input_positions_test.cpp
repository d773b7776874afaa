// Script positions that name polls: what each form of rule spans, the
// ranges refused, and the recorder's text reading back as the same span.
#include <gtest/gtest.h>

#include "engine/platform/headless/input_script.h"

namespace {

using platform::InputPosition;

// Runs one-line scripts through the input parser and compares the start and end derived for the
// rule with a table of expected spans. Each accepted span is then written out as text and parsed a
// second time, so the parser and the text writer must agree. A separate test feeds in lines that
// have to fail.
struct SpanCase {
  const char* rule;
  InputPosition start, end;  // held from start, up again at end
};

class RuleSpan : public ::testing::TestWithParam<SpanCase> {};

TEST_P(RuleSpan, IsWhatTheRuleNames) {
  const SpanCase& c = GetParam();
  platform::InputScript script;
  std::string error;
  ASSERT_TRUE(platform::ParseInputScript(std::string(c.rule) + " Space\n", script, error)) << error;
  // Stops here unless there is exactly one rule, since the checks below index it.
  ASSERT_EQ(script.rules.size(), 1u);
  EXPECT_EQ(platform::RuleStart(script.rules[0]), c.start);
  EXPECT_EQ(platform::RuleEnd(script.rules[0]), c.end);
  // The recorder's text of the span reads back as the same span.
  const std::string text = platform::RangeText(c.start, c.end);
  platform::InputScript again;
  ASSERT_TRUE(platform::ParseInputScript(text + " Space\n", again, error)) << text << ": " << error;
  EXPECT_EQ(platform::RuleStart(again.rules[0]), c.start) << text;
  EXPECT_EQ(platform::RuleEnd(again.rules[0]), c.end) << text;
}

// A bare frame number as the end takes in that whole frame, so 300-420 ends at {421, 0, 0}. A
// dotted end is itself the first position no longer held, so 5.1.4-5.1.4 spans nothing. The
// largest 64-bit frame has no successor, hence kAfterEveryPoll.
INSTANTIATE_TEST_SUITE_P(Forms, RuleSpan,
                         ::testing::Values(SpanCase{"120", {120, 0, 0}, {121, 0, 0}},
                                           SpanCase{"300-420", {300, 0, 0}, {421, 0, 0}},
                                           SpanCase{"5.1.30", {5, 1, 30}, {5, 1, 31}},
                                           SpanCase{"5.1.30-5.3.2", {5, 1, 30}, {5, 3, 2}},
                                           SpanCase{"5-6.1.1", {5, 0, 0}, {6, 1, 1}},
                                           SpanCase{"5.2.9-7", {5, 2, 9}, {8, 0, 0}},
                                           SpanCase{"5.1.4-5.1.4", {5, 1, 4}, {5, 1, 4}},
                                           SpanCase{"5-5.0.0", {5, 0, 0}, {5, 0, 0}},
                      SpanCase{"7-18446744073709551615", {7, 0, 0}, platform::kAfterEveryPoll}));

TEST(RuleSpan, BadPositionsAreRefusedWithTheirLine) {
  // 6-5.9.9 is backwards because a bare 6 starts at {6, 0, 0}. A lone position ends one past its
  // last number, and 4294967295 plus one does not fit in 32 bits.
  for (const char* line : {"5.1 Space", "5..2 Space", "5.1.x Space", "5.1.2.3 Space",
                           "6-5.9.9 Space", "5.2.0-5.1.9 Space", "5.1.4294967295 Space"}) {
    platform::InputScript script;
    std::string error;
    EXPECT_FALSE(platform::ParseInputScript(std::string("# ok\n") + line + "\n", script, error))
        << line;
    EXPECT_NE(error.find("line 2"), std::string::npos) << line << ": " << error;
  }
}

}  // namespace
