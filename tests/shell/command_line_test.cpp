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

// Text without a newline comes back whole, as find then gives npos.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

TEST_F(CommandLine, HelpListsEveryOptionOnALineOfItsOwn) {
  for (const char* flag : {"--help", "-h"}) {
    ASSERT_EQ(RunBare("tarvola", flag), 0);
    EXPECT_NE(out.find("\nusage: tarvola [OPTION]...\n"), std::string::npos) << out;
    for (const char* option : {"--data DIR", "--config-dir DIR", "--window", "--headless",
                               "--input FILE", "--trace FILE", "--snap N,N,...", "--snap-dir DIR",
                               "--audio-out FILE", "--max-frames N", "--version", "--help, -h"}) {
      // The newline and two blanks in front tie the option to the start of a line, and the blank
      // behind it to its full spelling, so a mention inside another option's description does not
      // count.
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
    // A missing usage line fails here too, because npos is larger than any position found.
    EXPECT_LT(out.find("\nusage: "), keys) << c.program << ": the keys come last";
    size_t at = keys;
    for (const char* key : c.keys) {
      // Each search starts where the previous key was found, so a key listed out of order is not
      // found even if it stands earlier in the help.
      at = out.find(std::string("\n  ") + key + " ", at);
      EXPECT_NE(at, std::string::npos) << c.program << ": " << key;
      // Searching on from npos would report every later key as missing too.
      if (at == std::string::npos) break;
    }
    EXPECT_EQ(out.back(), '\n');
  }
}

TEST_F(CommandLine, TheGameProgramsTakeTheStorysLanguageTheViewerDoesNot) {
  const std::string line =
      "\n  --lang LANG       the story's language: ko or en (default: from the locale, else ko)\n";
  for (const char* program : {"tarvola", "tarvola-stream"}) {
    // A program that was not built is passed over, not counted as a failure.
    if (!ProgramBuilt(program)) continue;
    ASSERT_EQ(RunBare(program, "--help"), 0) << program;
    EXPECT_NE(out.find(line), std::string::npos) << program << "\n" << out;
  }
  ASSERT_EQ(RunBare("ZGFView", "--help"), 0);
  EXPECT_EQ(out.find("--lang"), std::string::npos) << out;
  // The viewer refuses the option itself, before its value matters: the message names --lang and
  // not en.
  EXPECT_EQ(RunBare("ZGFView", "--lang en"), 2);
  EXPECT_EQ(FirstLine(err), "ZGFView: unknown option --lang");
}

// The first credit screen at its brightest, once with each way of choosing
// the language: the settings file's line counts only without --lang, and a
// value it cannot use is named and leaves Korean.
TEST_F(CommandLine, TheChosenLanguageIsTheOneOnScreen) {
  struct Case {
    const char* args;
    const char* settings;  // settings.txt beside Tarvola.cfg; null: none
    bool english;
  } cases[] = {
      {"", nullptr, false},
      {"--lang ko", nullptr, false},
      {"--lang en", nullptr, true},
      {"", "language = en\n", true},
      {"--lang ko", "language = en\n", false},
      {"", "language = english\n", false},
  };
  // Checksum of each language's picture, -1 until its first case has run. That case sets the
  // reference and later cases of the same language must match it; the check after the loop then
  // proves that the two pictures differ.
  int64_t korean = -1, english = -1;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.args) + " / " + (c.settings ? c.settings : "no settings"));
    // Clears what the previous case left, so a case with null settings really runs without a
    // settings file.
    fs::remove_all(configDir);
    if (c.settings) {
      fs::create_directories(configDir);
      std::ofstream(configDir / "settings.txt") << c.settings;
    }
    ASSERT_EQ(Run(std::string(c.args) + " --max-frames 770 --snap 770", ""), 0) << err;
    ASSERT_GE(Find("story"), 0);
    EXPECT_EQ(trace[Find("story")].Field("language"), c.english ? "en" : "ko");
    const int snap = Find("snap");
    ASSERT_GE(snap, 0);
    const int64_t crc = trace[snap].Number("crc32");
    int64_t& expected = c.english ? english : korean;
    if (expected < 0) expected = crc;
    EXPECT_EQ(crc, expected);
    const bool named = err.find("language must be ko or en, not \"english\"") != std::string::npos;
    // Checked both ways: the complaint must appear when the settings hold "english" and must be
    // absent otherwise. "language = en" does not contain that word, so only the last case expects
    // it.
    EXPECT_EQ(named, std::string(c.settings ? c.settings : "").find("english") != std::string::npos)
        << err;
  }
  EXPECT_NE(korean, english);
}

TEST_F(CommandLine, VersionNamesTheProgram) {
  ASSERT_EQ(RunBare("tarvola", "--version"), 0);
  EXPECT_EQ(out, "tarvola 1.0.0\n");
  ASSERT_EQ(RunBare("ZGFView", "--version"), 0);
  EXPECT_EQ(out, "ZGFView 1.0.0\n");
}

TEST_F(CommandLine, BadArgumentsSayWhatIsWrongThenTheUsageWithCodeTwo) {
  // The cases tell apart a value missing at the end of the line, an option standing where a value
  // belongs (--config-dir does not swallow --headless), and a value given but empty. Numbers start
  // at 1, and language names are case-sensitive, so EN is refused where en is taken.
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
      {"--lang", "tarvola: --lang needs a value"},
      {"--lang fr", "tarvola: --lang takes ko or en: fr"},
      {"--lang EN", "tarvola: --lang takes ko or en: EN"},
  };
  for (const auto& c : cases) {
    // Code 2 marks a command line that was refused; a folder that cannot be used gives 1 in the
    // tests below.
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
  // None of a, b and c is created beforehand, and three frames let the run get past the one to be
  // saved. Its number is padded to six digits in the file name.
  ASSERT_EQ(RunBare("tarvola", "--headless --max-frames 3 --snap 2 --config-dir " +
                                   configDir.string() + " --snap-dir " + snaps.string()),
            0)
      << err;
  EXPECT_TRUE(fs::exists(snaps / "frame-000002.png"));
}

TEST_F(CommandLine, SnapshotFolderThatCannotBeMadeEndsTheRunWithCodeOne) {
  // A plain file stands where a parent folder is needed, so making "file/s" fails whatever rights
  // the test runs with.
  std::ofstream(dir / "file") << "x";
  EXPECT_EQ(
      RunBare("tarvola", "--headless --max-frames 3 --snap-dir " + (dir / "file" / "s").string()),
      1);
  EXPECT_EQ(err.find("tarvola: cannot make the snapshot folder "), 0u) << err;
  // One newline means one line of message: unlike a bad argument, this failure does not print the
  // usage.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_FALSE(fs::exists(configDir)) << "the game did not start";
}

TEST_F(CommandLine, AContentFolderWithoutTheGameIsNamedBeforeAnyWindowOrBox) {
  fs::create_directories(dir / "empty");
  fs::create_directories(dir / "fonts-only" / "fonts");
  std::ofstream(dir / "file") << "x";
  struct Case {
    std::string folder;
    std::string problem;
    bool modHint;  // a folder without the game may be a mod's
  };
  // The fonts-only folder passes the check that stops the empty one and fails at common/. The
  // --mod hint is expected just for these two, which exist as folders; a missing path or a plain
  // file gets none.
  const Case cases[] = {
      {(dir / "empty").string(), "holds no game content (no fonts/ folder)", true},
      // Every folder is looked at, not only the first.
      {(dir / "fonts-only").string(), "holds no game content (no common/ folder)", true},
      {(dir / "missing").string(), "does not exist", false},
      {(dir / "file").string(), "is not a folder", false},
  };
  for (const char* program : {"tarvola", "tarvola-stream"}) {
    if (!ProgramBuilt(program)) continue;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(program) + " " + c.folder);
      // The frame cap ends the run should a folder be accepted by mistake, so the test fails on
      // the exit code instead of playing on.
      EXPECT_EQ(RunBare(program, "--headless --max-frames 600 --config-dir " + configDir.string() +
                                     " --data " + c.folder),
                1);
      // The whole of stderr is compared, so an extra line, or a hint where none belongs, fails the
      // case.
      EXPECT_EQ(err, std::string(program) + ": the content folder " + c.folder + " " + c.problem +
                         "; scripts/build.sh makes the content in build/data (scripts/run "
                         "builds and plays)\n" +
                         (c.modHint ? std::string(program) +
                                          ": to play a folder of changed files over the game's "
                                          "own, name it with --mod DIR instead of --data\n"
                                    : std::string()));
      EXPECT_FALSE(fs::exists(configDir)) << "the game did not start";
    }
  }
}

}  // namespace
}  // namespace shell_test
