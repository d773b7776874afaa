// `cmake --install` into a scratch prefix: every file where a desktop looks
// for it, the desktop entry and the metadata pass their validators, and the
// installed programs find their content from any current folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/png_pixels.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/shell_command.h"
#include "tests/support/trace_lines.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kAppId = "com.quorath.Tarvola";

using Result = testing_support::ShellResult;
using testing_support::RunShell;

bool OnPath(const std::string& program) {
  return RunShell("command -v " + program + " >/dev/null").exitCode == 0;
}

// Width and height from a PNG's header; 0, 0 when it is not a PNG.
std::pair<uint32_t, uint32_t> PngSize(const fs::path& path) {
  int width = 0, height = 0;
  if (!testing_support::ReadPngSize(path.string(), width, height)) return {0, 0};
  return {static_cast<uint32_t>(width), static_cast<uint32_t>(height)};
}

class Installed : public ::testing::Test {
 protected:
  // One installation for the whole suite: it copies the whole content.
  static void SetUpTestSuite() {
    root = testing_support::MakeScratchFolder("install");
    prefix = fs::path(root) / "prefix";
    installed = RunShell(std::string("'") + TARVOLA_CMAKE + "' --install '" + TARVOLA_BUILD_DIR +
                         "' --prefix '" + prefix.string() + "'");
  }
  static void TearDownTestSuite() { fs::remove_all(root); }

  void SetUp() override { ASSERT_EQ(installed.exitCode, 0) << installed.output; }

  static std::string root;
  static fs::path prefix;
  static Result installed;
};

std::string Installed::root;
fs::path Installed::prefix;
Result Installed::installed;

TEST_F(Installed, EveryFileIsWhereTheDesktopLooksForIt) {
  for (const char* file :
       {"bin/tarvola", "bin/tarvola-stream", "bin/ZGFView", "bin/tarvola-content",
        "share/man/man1/tarvola-content.1.gz", "share/tarvola/test.zgf", "share/tarvola/FLIGHT.WAV",
        "share/tarvola/fonts", "share/tarvola/stn001",
        "share/applications/com.quorath.Tarvola.desktop",
        "share/metainfo/com.quorath.Tarvola.metainfo.xml", "share/man/man6/tarvola.6.gz",
        "share/man/man6/tarvola-stream.6.gz", "share/man/man1/ZGFView.1.gz"}) {
    EXPECT_TRUE(fs::exists(prefix / file)) << file;
  }
  // What the content generator writes for developers or for the icon theme,
  // and the build's stamps, stay out of the game's folder.
  for (const char* file : {"share/tarvola/gallery.png", "share/tarvola/icons",
                           "share/tarvola/.stamps", "share/tarvola/.generated"}) {
    EXPECT_FALSE(fs::exists(prefix / file)) << file;
  }
}

TEST_F(Installed, TheIconComesAtEverySizeOfTheTheme) {
  for (uint32_t size : {32u, 64u, 128u, 256u}) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    const fs::path icon = prefix / "share/icons/hicolor" / name / "apps/tarvola.png";
    EXPECT_EQ(PngSize(icon), std::make_pair(size, size)) << icon;
  }
}

TEST_F(Installed, DesktopEntryAndMetadataPassTheirValidators) {
  if (!OnPath("desktop-file-validate") || !OnPath("appstreamcli")) {
    GTEST_SKIP() << "desktop-file-utils or appstream is not installed (scripts/deps.sh)";
  }
  const fs::path desktop = prefix / "share/applications" / (std::string(kAppId) + ".desktop");
  const Result entry = RunShell("desktop-file-validate '" + desktop.string() + "'");
  EXPECT_EQ(entry.exitCode, 0) << entry.output;
  EXPECT_EQ(entry.output, "");
  const fs::path metainfo = prefix / "share/metainfo" / (std::string(kAppId) + ".metainfo.xml");
  const Result metadata = RunShell("appstreamcli validate --no-net '" + metainfo.string() + "'");
  EXPECT_EQ(metadata.exitCode, 0) << metadata.output;
}

// Run from a folder that holds no content, without --data: a program that
// missed share/tarvola would show its message boxes.
TEST_F(Installed, ProgramsFindTheirContentFromAnyFolder) {
  const fs::path elsewhere = fs::path(root) / "elsewhere";
  fs::create_directories(elsewhere);
  struct Case {
    const char* program;
    const char* args;
  } cases[] = {
      {"tarvola", "--max-frames 10"},
      {"tarvola-stream", "--max-frames 10"},
      {"ZGFView", "--max-frames 3"},
  };
  for (const auto& c : cases) {
    const fs::path trace = elsewhere / (std::string(c.program) + ".trace");
    const Result run =
        RunShell("cd '" + elsewhere.string() + "' && '" + (prefix / "bin" / c.program).string() +
                 "' --headless " + c.args + " --config-dir '" + (elsewhere / "config").string() +
                 "' --trace '" + trace.string() + "'");
    EXPECT_EQ(run.exitCode, 0) << c.program << ": " << run.output;
    EXPECT_EQ(run.output, "") << c.program;
    int boxes = 0, exits = 0;
    for (const auto& line : testing_support::ReadTraceLines(trace.string())) {
      boxes += line.event == "messagebox";
      exits += line.event == "exit";
    }
    EXPECT_EQ(boxes, 0) << c.program;
    EXPECT_EQ(exits, 1) << c.program;
  }
}

// A mod made with the installed tool, installed where players put mods and
// named in settings.txt, is what the installed games play.
TEST_F(Installed, AModInTheDataHomeNamedInTheSettingsIsPlayed) {
  const fs::path home = fs::path(root) / "mod-home";
  const fs::path mod = home / "data/tarvola/mods/Plain Wait";
  const fs::path config = home / "config";
  fs::create_directories(config);
  const std::string tool = "'" + (prefix / "bin/tarvola-content").string() + "'";
  const Result made = RunShell("cd '" + home.string() + "' && " + tool +
                               " extract common/waitmsg.stg wait.png && " + tool +
                               " import wait.png common/waitmsg.stg '" + mod.string() + "'");
  ASSERT_EQ(made.exitCode, 0) << made.output;
  std::ofstream(config / "settings.txt") << "mod = Plain Wait\nmod = not-installed\n";
  for (const char* program : {"tarvola", "tarvola-stream"}) {
    SCOPED_TRACE(program);
    const fs::path trace = home / (std::string(program) + ".trace");
    const Result run = RunShell("cd / && XDG_DATA_HOME='" + (home / "data").string() + "' '" +
                                (prefix / "bin" / program).string() +
                                "' --headless --max-frames 5 --config-dir '" + config.string() +
                                "' --trace '" + trace.string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, std::string(program) +
                              ": mod not-installed: " + (home / "data").string() +
                              "/tarvola/mods/not-installed does not exist; the game plays "
                              "without it\n");
    bool fromMod = false;
    for (const auto& line : testing_support::ReadTraceLines(trace.string())) {
      fromMod = fromMod || (line.event == "picture" && line.Field("mod") == "Plain Wait" &&
                            line.text.find("waitmsg.stg") != std::string::npos);
    }
    EXPECT_TRUE(fromMod);
  }
}

}  // namespace
