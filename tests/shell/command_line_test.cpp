// The command line of the programs: help, version, refusals, snapshot folder.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "tests/shell/program_run.h"

namespace shell_test {
namespace {

namespace fs = std::filesystem;
using CommandLine = ProgramRun;

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

TEST_F(CommandLine, HelpListsEveryOptionOnALineOfItsOwn) {
  for (const char* flag : {"--help", "-h"}) {
    ASSERT_EQ(RunBare("tarvola", flag), 0);
    EXPECT_NE(out.find("\nusage: tarvola [OPTION]...\n"), std::string::npos) << out;
    for (const char* option : {"--data DIR", "--config-dir DIR", "--window", "--headless",
                               "--input FILE", "--trace FILE", "--snap N,N,...", "--snap-dir DIR",
                               "--audio-out FILE", "--max-frames N", "--version", "--help, -h"}) {
      EXPECT_NE(out.find(std::string("\n  ") + option + " "), std::string::npos) << option;
    }
    EXPECT_TRUE(err.empty()) << err;
  }
}

// --help opens with what the program is and closes with its keys.
TEST_F(CommandLine, HelpSaysWhatTheProgramIsThenEndsWithItsKeys) {
  struct Case {
    const char* program;
    const char* firstLine;
    std::vector<const char*> keys;  // in the order the help lists them
  } cases[] = {
      {"tarvola",
       "tarvola: Tarvola, a 2D action-adventure game (Korean story, English menus)",
       {"Left, Right", "Space (held)", "Ctrl", "Down", "Esc", "Alt+Enter", "stick", "button 1",
        "buttons 3 and 4"}},
      {"tarvola-stream",
       "tarvola-stream: Tarvola, the 2D action-adventure game, with its sound streamed",
       {"Left, Right", "Space (held)", "Ctrl", "Down", "Esc", "Alt+Enter", "stick", "button 1",
        "buttons 3 and 4"}},
      {"ZGFView",
       "ZGFView: shows a ZGF picture, the game's test.zgf unless a file is given",
       {"Esc", "Alt+Enter"}},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(RunBare(c.program, "--help"), 0) << c.program;
    EXPECT_EQ(FirstLine(out), c.firstLine);
    const size_t keys = out.find("\nkeys:\n");
    ASSERT_NE(keys, std::string::npos) << out;
    EXPECT_LT(out.find("\nusage: "), keys) << c.program << ": the keys come last";
    size_t at = keys;
    for (const char* key : c.keys) {
      at = out.find(std::string("\n  ") + key + " ", at);
      EXPECT_NE(at, std::string::npos) << c.program << ": " << key;
      if (at == std::string::npos) break;
    }
    EXPECT_EQ(out.back(), '\n');
  }
}

TEST_F(CommandLine, VersionNamesTheProgram) {
  ASSERT_EQ(RunBare("tarvola", "--version"), 0);
  EXPECT_EQ(out, "tarvola 0.9.0\n");
  ASSERT_EQ(RunBare("ZGFView", "--version"), 0);
  EXPECT_EQ(out, "ZGFView 0.9.0\n");
}

TEST_F(CommandLine, BadArgumentsSayWhatIsWrongThenTheUsageWithCodeTwo) {
  struct Case {
    const char* args;
    const char* line;
  } cases[] = {
      {"--bogus", "tarvola: unknown option --bogus"},
      {"--headless --data", "tarvola: --data needs a value"},
      {"--config-dir --headless", "tarvola: --config-dir needs a value"},
      {"--trace ''", "tarvola: --trace needs a value that is not empty"},
      {"--max-frames ten", "tarvola: --max-frames takes a whole number from 1 up: ten"},
      {"--max-frames 0", "tarvola: --max-frames takes a whole number from 1 up: 0"},
      {"--snap 0", "tarvola: --snap takes a comma list of frame numbers from 1 up: 0"},
      {"--headless extra", "tarvola: unexpected argument extra"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RunBare("tarvola", c.args), 2) << c.args;
    EXPECT_EQ(FirstLine(err), c.line) << c.args;
    EXPECT_NE(err.find("\nusage: tarvola [OPTION]...\n"), std::string::npos) << c.args;
    EXPECT_TRUE(out.empty()) << c.args;
  }
  EXPECT_EQ(RunBare("ZGFView", "one.zgf two.zgf"), 2);
  EXPECT_EQ(FirstLine(err), "ZGFView: unexpected argument two.zgf");
}

TEST_F(CommandLine, SnapshotFolderIsMadeAtEveryLevel) {
  const fs::path snaps = dir / "a" / "b" / "c";
  ASSERT_EQ(RunBare("tarvola", "--headless --max-frames 3 --snap 2 --config-dir " +
                                   configDir.string() + " --snap-dir " + snaps.string()),
            0)
      << err;
  EXPECT_TRUE(fs::exists(snaps / "frame-000002.png"));
}

TEST_F(CommandLine, SnapshotFolderThatCannotBeMadeEndsTheRunWithCodeOne) {
  std::ofstream(dir / "file") << "x";
  EXPECT_EQ(
      RunBare("tarvola", "--headless --max-frames 3 --snap-dir " + (dir / "file" / "s").string()),
      1);
  EXPECT_EQ(err.find("tarvola: cannot make the snapshot folder "), 0u) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_FALSE(fs::exists(configDir)) << "the game did not start";
}

}  // namespace
}  // namespace shell_test
