// The shared command line and the scripted-input format.
#include "engine/platform/run_options.h"

#include <gtest/gtest.h>

#include "engine/platform/headless/input_script.h"
#include "engine/platform/keyboard.h"

namespace {

// Exercises two separate parsers: one turns argv into a RunOptions, the other turns script text
// into a list of rules. Both return false on bad input and fill in an error string, which the
// tests check as well as the result. The accepted cases compare the parsed fields one by one, and
// the refused cases start from a fresh object each time, so nothing carries over between them.
TEST(RunOptionsTest, ParsesEveryOption) {
  const char* argv[] = {"prog",   "--headless", "--window", "--data",      "d",     "--config-dir",
                        "c",      "--input",    "i",        "--trace",     "t",     "--snap",
                        "1,30,2", "--snap-dir", "s",        "--audio-out", "a.wav", "--max-frames",
                        "90",     "--lang",     "en",       "pic.zgf"};
  platform::RunOptions o;
  std::string error;
  ASSERT_TRUE(platform::ParseRunOptions(std::size(argv), argv, o, error)) << error;
  EXPECT_TRUE(o.headless && o.windowed);
  EXPECT_EQ(o.dataDir, "d");
  EXPECT_EQ(o.configDir, "c");
  EXPECT_EQ(o.inputFile, "i");
  EXPECT_EQ(o.traceFile, "t");
  // The frames are given as 1,30,2; a set drops the order they were typed in.
  EXPECT_EQ(o.snapFrames, (std::set<uint64_t>{1, 2, 30}));
  EXPECT_EQ(o.snapDir, "s");
  EXPECT_EQ(o.audioOut, "a.wav");
  EXPECT_EQ(o.maxFrames, 90);
  EXPECT_EQ(o.language, "en");
  // The program name in argv[0] is not counted among the positional arguments.
  EXPECT_EQ(o.positional, std::vector<std::string>{"pic.zgf"});
}

TEST(RunOptionsTest, RefusesBadArguments) {
  // Snap frames count from 1, so 0 is refused, as is the empty item in 1,,2. --trace comes last
  // here, with nothing after it to take as its value.
  const std::vector<std::vector<const char*>> bad = {
      {"prog", "--snap", "0"},        {"prog", "--snap", "1,,2"}, {"prog", "--snap", "x"},
      {"prog", "--max-frames", "-1"}, {"prog", "--trace"},        {"prog", "--bogus"},
  };
  for (const auto& argv : bad) {
    platform::RunOptions o;
    std::string error;
    EXPECT_FALSE(platform::ParseRunOptions(static_cast<int>(argv.size()), argv.data(), o, error))
        << argv[1];
    EXPECT_FALSE(error.empty());
  }
}

TEST(RunOptionsTest, HelpVersionAndTheEndOfTheOptions) {
  const char* argv[] = {"prog", "-h", "--version", "--", "--window", "x"};
  platform::RunOptions o;
  std::string error;
  ASSERT_TRUE(platform::ParseRunOptions(std::size(argv), argv, o, error)) << error;
  EXPECT_TRUE(o.help && o.version);
  // After the bare -- even a known option is plain text: --window lands in positional and leaves
  // windowed unset.
  EXPECT_FALSE(o.windowed);
  EXPECT_EQ(o.positional, (std::vector<std::string>{"--window", "x"}));
}

TEST(RunOptionsTest, AnOptionInPlaceOfAValueIsAMissingValue) {
  const char* argv[] = {"prog", "--data", "--window"};
  platform::RunOptions o;
  std::string error;
  EXPECT_FALSE(platform::ParseRunOptions(std::size(argv), argv, o, error));
  // --window is not swallowed as the folder name, which would hide the mistake.
  EXPECT_EQ(error, "--data needs a value");
}

TEST(InputScriptTest, ParsesKeysRangesJoystickAndComments) {
  platform::InputScript script;
  std::string error;
  ASSERT_TRUE(platform::ParseInputScript(
      "# start\n120 Space   # tap\n\n300-420 Right+Space\n500-900 joy 0 32768 1\n7 joy 1 5 6 2\n",
      script, error))
      << error;
  // Comment lines and blank lines yield no rule, so six lines of text give four.
  ASSERT_EQ(script.rules.size(), 4u);
  EXPECT_EQ(script.rules[0].first, 120u);
  EXPECT_EQ(script.rules[0].last, 120u);
  EXPECT_EQ(script.rules[1].keys, (std::vector<int>{platform::VK_RIGHT, platform::VK_SPACE}));
  // last is the final frame held, whereas RuleEnd would give the position after it.
  EXPECT_EQ(script.rules[1].last, 420u);
  EXPECT_TRUE(script.rules[2].joystick);
  EXPECT_EQ(script.rules[2].joy.wYpos, 32768u);
  EXPECT_EQ(script.rules[2].joy.wButtons, 1u);
  EXPECT_EQ(script.rules[2].joyId, 0) << "without an id the rule reads joystick 0";
  EXPECT_EQ(script.rules[2].joy.wXpos, 0u);
  // The count of numbers decides the form: three are x, y and buttons, four put the joystick id
  // first. So 1 5 6 2 is joystick 1 at x 5, y 6 with buttons 2.
  EXPECT_EQ(script.rules[3].joyId, 1);
  EXPECT_EQ(script.rules[3].joy.wYpos, 6u);
  EXPECT_TRUE(script.mentionsJoystick);
}

TEST(InputScriptTest, RefusesBadLinesNamingTheLine) {
  // Two or five joystick numbers fit neither form, id 2 is refused, and 70000 is more than 16 bits
  // hold. Wait is refused with bare frame numbers, with a key after it, and with its range
  // backwards.
  const char* bad[] = {"x Space",
                       "10",
                       "10 Spacebar",
                       "9-3 Esc",
                       "1 joy 0 1",
                       "1 joy 0 1 2 3 4",
                       "1 joy 2 0 0 0",
                       "1 joy 0 70000 0 0",
                       "1 Esc extra",
                       "1 joy 0 0 0 16",
                       "10-20 Wait",
                       "10.1.0-20 Wait",
                       "10.1.0-20.0.3 Wait Space",
                       "20.0.3-10.1.0 Wait",
                       "10.1.4294967294 Wait"};
  for (const char* line : bad) {
    platform::InputScript script;
    std::string error;
    EXPECT_FALSE(platform::ParseInputScript(std::string("# ok\n") + line + "\n", script, error))
        << line;
    // rfind from position 0 matches only at the very start, so the message must begin with the
    // line number. The comment line put in front counts, which makes the bad line the second.
    EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << error;
  }
}

}  // namespace
