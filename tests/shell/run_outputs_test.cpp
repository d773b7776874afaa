// What the programs write for their caller (trace, recorded sound,
// snapshots) and the script they read: an output that cannot be written or
// a script that is not a file ends the run with code 1 and one line naming it.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "tests/shell/program_run.h"

namespace shell_test {
namespace {

namespace fs = std::filesystem;
using RunOutputs = ProgramRun;

int Lines(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Files left in a folder whose names hold a temporary suffix.
int PartialFiles(const fs::path& folder) {
  int found = 0;
  if (!fs::exists(folder)) return 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().find(".part") != std::string::npos) ++found;
  }
  return found;
}

TEST_F(RunOutputs, AnOutputOnAFullDeviceEndsTheRunWithCodeOneNamingIt) {
  struct Case {
    const char* option;
    const char* line;
  };
  const Case cases[] = {
      {"--trace", "tarvola: cannot write the trace /dev/full\n"},
      {"--audio-out", "tarvola: cannot write the audio file /dev/full\n"},
      {"--record", "tarvola: cannot write the recording /dev/full\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    EXPECT_EQ(RunBare("tarvola", std::string("--headless --max-frames 120 --config-dir ") +
                                     configDir.string() + " " + c.option + " /dev/full"),
              1);
    EXPECT_EQ(err, c.line);
  }
}

// The sound file and the recording fail at the first frame that writes to
// them: the run ends there, and its trace says the code the process returns.
TEST_F(RunOutputs, ALostOutputEndsTheRunAtTheNextFrameAndTheTraceSaysItsCode) {
  const fs::path traceFile = dir / "t.jsonl";
  for (const char* option : {"--audio-out", "--record"}) {
    SCOPED_TRACE(option);
    EXPECT_EQ(RunBare("tarvola", std::string("--headless --max-frames 600 --config-dir ") +
                                     configDir.string() + " --trace " + traceFile.string() + " " +
                                     option + " /dev/full"),
              1);
    const std::vector<TraceLine> lines = testing_support::ReadTraceLines(traceFile.string());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().event, "exit");
    EXPECT_EQ(lines.back().Number("code"), 1);
    EXPECT_LE(lines.back().frame, 2) << "ran on after the output was lost";
  }
}

TEST_F(RunOutputs, AWholeRunRecordsItsSoundUnderItsOwnNameOnly) {
  ASSERT_EQ(RunBare("tarvola", "--headless --max-frames 120 --config-dir " + configDir.string() +
                                   " --audio-out " + (dir / "out.wav").string()),
            0)
      << err;
  EXPECT_GT(fs::file_size(dir / "out.wav"), 44u);
  EXPECT_EQ(PartialFiles(dir), 0);
}

TEST_F(RunOutputs, SnapshotsOnAFullDiskLeaveNoPartialFileAndEndTheRun) {
  // A file size limit stands in for a full disk: frame 100 (about 18 KB)
  // fits under 20 KB, frame 200 (about 57 KB) does not.
  shellPrefix = "trap '' XFSZ; ulimit -f 40; ";
  const fs::path snaps = dir / "snaps";
  EXPECT_EQ(Run("--snap 100,200,300 --max-frames 400", ""), 1);
  EXPECT_EQ(err,
            "tarvola: cannot write the snapshot " + (snaps / "frame-000200.png").string() + "\n");
  EXPECT_TRUE(fs::exists(snaps / "frame-000100.png"));
  EXPECT_FALSE(fs::exists(snaps / "frame-000200.png"));
  EXPECT_FALSE(fs::exists(snaps / "frame-000300.png")) << "the run ended at the failure";
  EXPECT_EQ(PartialFiles(snaps), 0);
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace.back().text.find("\"event\":\"exit\""), 1u) << trace.back().text;
  EXPECT_EQ(trace.back().Number("code"), 1);
}

TEST_F(RunOutputs, AnInputScriptThatIsNotARegularFileIsRefusedAtOnce) {
  const fs::path fifo = dir / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directories(dir / "folder");
  // A pipe without a writer must not hold the start up (timeout ends a hang).
  shellPrefix = "timeout 5 ";
  for (const fs::path& path : {dir / "folder", fifo}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(RunBare("tarvola", "--headless --max-frames 5 --input " + path.string()), 1);
    EXPECT_EQ(err, "tarvola: input script " + path.string() + " is not a regular file\n");
    EXPECT_EQ(Lines(err), 1);
  }
  EXPECT_FALSE(fs::exists(configDir)) << "the game did not start";
}

// A recording whose last lines (the keys still held) do not fit fails only
// as the run ends: the trace's exit event says the code the process
// returns. A file size limit of 1 KiB stands in for a full disk; the
// recording reaches about 950 bytes during the run.
TEST_F(RunOutputs, AnOutputLostAsTheRunEndsMakesTheTracesExitCodeOne) {
  std::string script;
  for (int frame = 10; frame <= 138; frame += 2) script += ScriptLine(frame, "PageDown") + "\n";
  script += ScriptLine(140, 400, "Left+Right+Home+End+Insert+Delete+PageUp+F2+F3+F4+Shift") + "\n";
  shellPrefix = "trap '' XFSZ; ulimit -f 2; ";  // 512-byte blocks
  const fs::path recording = dir / "rec.txt";
  EXPECT_EQ(Run("--max-frames 300 --record " + recording.string(), script), 1);
  EXPECT_EQ(err, "tarvola: cannot write the recording " + recording.string() + "\n");
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace.back().event, "exit");
  EXPECT_EQ(trace.back().frame, 300) << "the run went to its end";
  EXPECT_EQ(trace.back().Number("code"), 1);
}

// A device that reads at once is an empty script; one saved with a
// byte-order mark is read from its first rule.
TEST_F(RunOutputs, AnInputScriptFromADeviceOrWithAByteOrderMarkIsRead) {
  EXPECT_EQ(RunBare("tarvola", "--headless --max-frames 5 --config-dir " + configDir.string() +
                                   " --input /dev/null"),
            0)
      << err;
  EXPECT_EQ(err, "");
  // The same script with a mark means what it means without one.
  const std::string script = "0-2 Esc+Space\n30 Space\n";
  ASSERT_EQ(Run("--max-frames 200", script), 0) << err;
  std::vector<std::string> plain;
  for (const TraceLine& line : trace) plain.push_back(line.text);
  ASSERT_EQ(Run("--max-frames 200", "\xEF\xBB\xBF" + script), 0) << err;
  EXPECT_EQ(err, "");
  std::vector<std::string> marked;
  for (const TraceLine& line : trace) marked.push_back(line.text);
  EXPECT_EQ(marked, plain);
  EXPECT_GE(Find("screen", "top menu"), 0) << "the script's keys reached the game";
}

}  // namespace
}  // namespace shell_test
