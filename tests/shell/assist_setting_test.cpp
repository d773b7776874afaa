// How a run comes to play with the assist: --assist, "assist = on" in
// settings.txt, or the "assist on" line of a recording; the trace's story
// event names it, and a recording of an assisted run replays assisted.
#include <fstream>

#include "tests/shell/program_run.h"

namespace shell_test {
namespace {

namespace fs = std::filesystem;
using AssistSetting = ProgramRun;

TEST_F(AssistSetting, CommandLineSettingsAndRecordingsChooseTheAssist) {
  struct Case {
    const char* args;
    const char* settings;  // settings.txt; null: none
    const char* script;
    const char* assist;  // the story event's field
    const char* said;    // on stderr; "" nothing
  } cases[] = {
      {"", nullptr, "", "off", ""},
      {"--assist", nullptr, "", "on", ""},
      {"", "assist = on\n", "", "on", ""},
      {"", "Assist = OFF\n", "", "off", ""},
      {"", "assist = maybe\n", "", "off",
       "settings.txt:1: assist must be on or off, not \"maybe\" (ignored)"},
      {"", nullptr, "# a recording\nassist on\n", "on", ""},
  };
  for (const Case& c : cases) {
    fs::remove_all(configDir);
    if (c.settings) {
      fs::create_directories(configDir);
      std::ofstream(configDir / "settings.txt") << c.settings;
    }
    ASSERT_EQ(Run(std::string(c.args) + " --max-frames 5", c.script), 0) << err;
    const int story = Find("story");
    ASSERT_GE(story, 0);
    EXPECT_EQ(trace[story].Field("assist"), c.assist)
        << c.args << " " << (c.settings ? c.settings : "");
    if (*c.said) {
      EXPECT_NE(err.find(c.said), std::string::npos) << err;
    } else {
      EXPECT_EQ(err.find("assist"), std::string::npos) << err;
    }
  }
}

TEST_F(AssistSetting, ARecordingOfAnAssistedRunReplaysAssisted) {
  const fs::path recording = dir / "assisted.input";
  ASSERT_EQ(Run("--assist --record " + recording.string() + " --max-frames 30", "20 Space"), 0)
      << err;
  const std::string recorded = ReadFile(recording);
  EXPECT_NE(recorded.find("\nassist on\n"), std::string::npos) << recorded;
  ASSERT_EQ(Run("--max-frames 30", recorded), 0) << err;
  EXPECT_EQ(trace[Find("story")].Field("assist"), "on");

  ASSERT_EQ(Run("--record " + recording.string() + " --max-frames 30", "20 Space"), 0) << err;
  EXPECT_EQ(ReadFile(recording).find("assist"), std::string::npos);
}

TEST_F(AssistSetting, OnlyTheGameProgramsTakeAssist) {
  EXPECT_EQ(RunBare("ZGFView", "--assist"), 2);
  EXPECT_EQ(err.substr(0, err.find('\n')), "ZGFView: unknown option --assist");
  ASSERT_EQ(RunBare("tarvola", "--help"), 0);
  EXPECT_NE(out.find("\n  --assist "), std::string::npos) << out;
}

}  // namespace
}  // namespace shell_test
