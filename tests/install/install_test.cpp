// `cmake --install` into a scratch prefix, and the Debian package's layout
// (programs in games/) into another: every file where a desktop looks for
// it, the desktop entry, the metadata and the manual pages pass their
// validators, the licence and changelog are there and agree with the
// programs' version, the programs are hardened, and the installed programs
// find their content from any current folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "tests/support/png_pixels.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/shell_command.h"
#include "tests/support/trace_lines.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kAppId = "com.quorath.tarvola";
constexpr const char* kPrograms[] = {"tarvola", "tarvola-stream", "ZGFView"};

using Result = testing_support::ShellResult;
using testing_support::RunShell;

bool OnPath(const std::string& program) {
  return RunShell("command -v " + program + " >/dev/null").exitCode == 0;
}

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

std::string ReadText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Words separated by single spaces: the same text however it is wrapped.
std::string Words(const std::string& text) {
  std::istringstream in(text);
  std::string word, words;
  while (in >> word) words += (words.empty() ? "" : " ") + word;
  return words;
}

// Width and height from a PNG's header; 0, 0 when it is not a PNG.
std::pair<uint32_t, uint32_t> PngSize(const fs::path& path) {
  int width = 0, height = 0;
  if (!testing_support::ReadPngSize(path.string(), width, height)) return {0, 0};
  return {static_cast<uint32_t>(width), static_cast<uint32_t>(height)};
}

class Installed : public ::testing::Test {
 protected:
  // Two installations for the whole suite (each copies the whole content):
  // the default one, and the one the Debian package makes.
  static void SetUpTestSuite() {
    root = testing_support::MakeScratchFolder("install");
    prefix = fs::path(root) / "prefix";
    installed = RunShell(std::string("'") + TARVOLA_CMAKE + "' --install '" + TARVOLA_BUILD_DIR +
                         "' --prefix " + Quoted(prefix));
    gamesPrefix = fs::path(root) / "usr";
    gamesInstalled = RunShell(
        std::string("'") + TARVOLA_CMAKE + "' -DCMAKE_INSTALL_PREFIX=" + Quoted(gamesPrefix) +
        " -DTARVOLA_PROGRAM_DIR=games -P '" + TARVOLA_BUILD_DIR + "/cmake_install.cmake'");
  }
  static void TearDownTestSuite() { fs::remove_all(root); }

  void SetUp() override {
    ASSERT_EQ(installed.exitCode, 0) << installed.output;
    ASSERT_EQ(gamesInstalled.exitCode, 0) << gamesInstalled.output;
  }

  static std::string root;
  static fs::path prefix, gamesPrefix;
  static Result installed, gamesInstalled;
};

std::string Installed::root;
fs::path Installed::prefix;
fs::path Installed::gamesPrefix;
Result Installed::installed;
Result Installed::gamesInstalled;

TEST_F(Installed, EveryFileIsWhereTheDesktopLooksForIt) {
  for (const char* file :
       {"bin/tarvola", "bin/tarvola-stream", "bin/ZGFView", "bin/tarvola-content",
        "share/man/man1/tarvola-content.1.gz", "share/tarvola/test.zgf", "share/tarvola/FLIGHT.WAV",
        "share/tarvola/fonts", "share/tarvola/stn001",
        "share/applications/com.quorath.tarvola.desktop",
        "share/metainfo/com.quorath.tarvola.metainfo.xml", "share/man/man6/tarvola.6.gz",
        "share/man/man6/tarvola-stream.6.gz", "share/man/man1/ZGFView.1.gz",
        "share/doc/tarvola/copyright", "share/doc/tarvola/changelog.gz",
        "share/doc/tarvola-data/copyright", "share/doc/tarvola-data/changelog.gz"}) {
    EXPECT_TRUE(fs::exists(prefix / file)) << file;
  }
  // What the content generator writes for developers or for the icon theme,
  // and the build's stamps, stay out of the game's folder.
  for (const char* file : {"share/tarvola/gallery.png", "share/tarvola/icons",
                           "share/tarvola/.stamps", "share/tarvola/.generated"}) {
    EXPECT_FALSE(fs::exists(prefix / file)) << file;
  }
  // The package's layout: the programs in games/ and nowhere else.
  for (const char* program : kPrograms) {
    EXPECT_TRUE(fs::exists(gamesPrefix / "games" / program)) << program;
    EXPECT_FALSE(fs::exists(gamesPrefix / "bin" / program)) << program;
  }
}

TEST_F(Installed, TheIconComesAtEverySizeOfTheThemeAndScalable) {
  for (uint32_t size : {16u, 24u, 32u, 48u, 64u, 128u, 256u}) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    const fs::path icon = prefix / "share/icons/hicolor" / name / "apps/tarvola.png";
    EXPECT_EQ(PngSize(icon), std::make_pair(size, size)) << icon;
  }
  const std::string svg = ReadText(prefix / "share/icons/hicolor/scalable/apps/tarvola.svg");
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("viewBox=\"0 0 256 256\""), std::string::npos);
  EXPECT_NE(svg.find("</svg>"), std::string::npos);
}

// The scalable icon, drawn by another renderer, is the 256-pixel picture.
TEST_F(Installed, TheScalableIconLooksLikeTheLargestPicture) {
  if (!OnPath("rsvg-convert")) GTEST_SKIP() << "librsvg2-bin is not installed (scripts/deps.sh)";
  const fs::path icons = prefix / "share/icons/hicolor";
  const fs::path drawn = fs::path(root) / "scalable-256.png";
  const Result render = RunShell("rsvg-convert -w 256 -h 256 -o " + Quoted(drawn) + " " +
                                 Quoted(icons / "scalable/apps/tarvola.svg"));
  ASSERT_EQ(render.exitCode, 0) << render.output;
  int width = 0, height = 0, pngWidth = 0, pngHeight = 0;
  const auto svg = testing_support::ReadPngAsRgb565(drawn.string(), width, height);
  const auto png = testing_support::ReadPngAsRgb565((icons / "256x256/apps/tarvola.png").string(),
                                                    pngWidth, pngHeight);
  ASSERT_EQ(svg.size(), 256u * 256u);
  ASSERT_EQ(png.size(), svg.size());
  // Antialiasing differs at edges; the picture does not: on average the
  // channels agree within 2 of their 32 or 64 steps.
  double difference = 0;
  for (size_t i = 0; i < svg.size(); ++i) {
    difference += std::abs((svg[i] >> 11) - (png[i] >> 11)) +
                  std::abs(((svg[i] >> 5) & 63) - ((png[i] >> 5) & 63)) / 2.0 +
                  std::abs((svg[i] & 31) - (png[i] & 31));
  }
  EXPECT_LT(difference / (3.0 * svg.size()), 2.0);
}

TEST_F(Installed, DesktopEntryMetadataAndManualPagesPassTheirValidators) {
  if (!OnPath("desktop-file-validate") || !OnPath("appstreamcli") || !OnPath("mandoc")) {
    GTEST_SKIP() << "desktop-file-utils, appstream or mandoc is not installed (scripts/deps.sh)";
  }
  const fs::path desktop = prefix / "share/applications" / (std::string(kAppId) + ".desktop");
  const fs::path metainfo = prefix / "share/metainfo" / (std::string(kAppId) + ".metainfo.xml");
  const std::string checks[] = {
      "desktop-file-validate " + Quoted(desktop),
      "LC_ALL=C appstreamcli validate --pedantic --no-net --no-color " + Quoted(metainfo),
      "mandoc -T lint -W warning " + Quoted(prefix / "share/man/man6/tarvola.6.gz"),
      "mandoc -T lint -W warning " + Quoted(prefix / "share/man/man6/tarvola-stream.6.gz"),
      "mandoc -T lint -W warning " + Quoted(prefix / "share/man/man1/ZGFView.1.gz"),
  };
  for (const auto& check : checks) {
    const Result result = RunShell(check);
    EXPECT_EQ(result.exitCode, 0) << check << "\n" << result.output;
    // appstreamcli's verdict line is all it may say, even at --pedantic.
    const std::string said = std::regex_replace(
        result.output, std::regex("(.{0,4}Validation was successful.*|\\s*)(\n|$)"), "");
    EXPECT_EQ(said, "") << check;
  }
}

// The release's version is the same in the program, the Debian changelog,
// the manual pages' footers and the AppStream release notes.
TEST_F(Installed, TheChangelogAndTheMetadataNameTheProgramsVersion) {
  const Result version = RunShell(Quoted(prefix / "bin/tarvola") + " --version");
  ASSERT_EQ(version.exitCode, 0) << version.output;
  std::smatch match;
  ASSERT_TRUE(std::regex_match(version.output, match, std::regex("tarvola (\\S+)\n")))
      << version.output;
  const std::string number = match[1];

  const Result changelog =
      RunShell("gzip -dc " + Quoted(prefix / "share/doc/tarvola/changelog.gz"));
  ASSERT_EQ(changelog.exitCode, 0) << changelog.output;
  EXPECT_EQ(changelog.output.substr(0, changelog.output.find('\n')),
            "tarvola (" + number + ") unstable; urgency=medium");
  // Every entry ends in a trailer line with an RFC 2822 date, and no line of
  // it is longer than Debian's 80 columns but the trailer.
  std::istringstream lines(changelog.output);
  int trailers = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(" -- ", 0) == 0) {
      ++trailers;
      EXPECT_TRUE(std::regex_search(
          line, std::regex(">  (Mon|Tue|Wed|Thu|Fri|Sat|Sun), \\d\\d [A-Z][a-z]{2} \\d{4} "
                           "\\d\\d:\\d\\d:\\d\\d \\+0000$")))
          << line;
    } else {
      EXPECT_LE(line.size(), 80u) << line;
    }
  }
  EXPECT_GE(trailers, 1);
  if (OnPath("dpkg-parsechangelog")) {
    const Result parsed = RunShell("gzip -dc " + Quoted(prefix / "share/doc/tarvola/changelog.gz") +
                                   " | dpkg-parsechangelog -l- -SVersion");
    EXPECT_EQ(parsed.output, number + "\n");
  }

  const std::string metainfo =
      ReadText(prefix / "share/metainfo" / (std::string(kAppId) + ".metainfo.xml"));
  EXPECT_NE(metainfo.find("<release version=\"" + number + "\""), std::string::npos);
  EXPECT_NE(metainfo.find("<project_license>MIT</project_license>"), std::string::npos);
  for (const char* page : {"man6/tarvola.6.gz", "man1/ZGFView.1.gz"}) {
    const Result text = RunShell("gzip -dc " + Quoted(prefix / "share/man" / page) + " | head -1");
    EXPECT_NE(text.output.find("\"Tarvola " + number + "\""), std::string::npos) << page;
  }
}

// The package's copyright file is Debian's machine-readable format, and its
// Expat text is the LICENSE at the root, word for word.
TEST_F(Installed, TheCopyrightFileCarriesTheLicence) {
  const std::string copyright = ReadText(prefix / "share/doc/tarvola/copyright");
  EXPECT_EQ(copyright.rfind(
                "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n", 0),
            0u);
  EXPECT_NE(copyright.find("Copyright: 2026-2027 The Tarvola developers\nLicense: Expat\n"),
            std::string::npos);
  const size_t start = copyright.find("\nLicense: Expat\n Permission");
  ASSERT_NE(start, std::string::npos);
  const size_t end = copyright.find("\nLicense: ", start + 1);
  std::string expat = copyright.substr(start + 16, end - start - 16);
  expat = std::regex_replace(expat, std::regex("\n \\.\n"), "\n");
  const std::string licence = ReadText(fs::path(TARVOLA_SOURCE_DIR) / "LICENSE");
  const size_t permission = licence.find("Permission");
  ASSERT_NE(permission, std::string::npos);
  EXPECT_EQ(Words(expat), Words(licence.substr(permission)));
  EXPECT_EQ(licence.rfind("Copyright (c) 2026-2027 The Tarvola developers\n", 0), 0u);
  EXPECT_EQ(ReadText(prefix / "share/doc/tarvola-data/copyright"), copyright);
}

// Bound at start with read-only relocations, position-independent, with
// fortified calls: what Debian's hardening flags leave in a program.
TEST_F(Installed, TheProgramsAreHardened) {
  if (!TARVOLA_HARDENED) GTEST_SKIP() << "this build type is not hardened";
  if (!OnPath("readelf")) GTEST_SKIP() << "readelf is not installed";
  for (const char* program : kPrograms) {
    const fs::path file = gamesPrefix / "games" / program;
    const Result dynamic = RunShell("LC_ALL=C readelf -d " + Quoted(file));
    EXPECT_NE(dynamic.output.find("BIND_NOW"), std::string::npos) << program;
    EXPECT_TRUE(std::regex_search(dynamic.output, std::regex("FLAGS_1.*NOW.*PIE"))) << program;
    const Result segments = RunShell("LC_ALL=C readelf -lW " + Quoted(file));
    EXPECT_NE(segments.output.find("GNU_RELRO"), std::string::npos) << program;
    const Result symbols = RunShell("LC_ALL=C readelf --dyn-syms -W " + Quoted(file));
    EXPECT_TRUE(std::regex_search(symbols.output, std::regex("__[a-z]+printf_chk"))) << program;
    EXPECT_NE(symbols.output.find("__stack_chk_fail"), std::string::npos) << program;
  }
}

// Run from a folder that holds no content, without --data: a program that
// missed share/tarvola would show its message boxes. Both layouts: bin/ and
// the package's games/.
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
  for (const fs::path& folder : {prefix / "bin", gamesPrefix / "games"}) {
    for (const auto& c : cases) {
      const fs::path trace = elsewhere / (std::string(c.program) + ".trace");
      const Result run = RunShell("cd " + Quoted(elsewhere) + " && " + Quoted(folder / c.program) +
                                  " --headless " + c.args + " --config-dir " +
                                  Quoted(elsewhere / "config") + " --trace " + Quoted(trace));
      EXPECT_EQ(run.exitCode, 0) << folder / c.program << ": " << run.output;
      EXPECT_EQ(run.output, "") << folder / c.program;
      int boxes = 0, exits = 0;
      for (const auto& line : testing_support::ReadTraceLines(trace.string())) {
        boxes += line.event == "messagebox";
        exits += line.event == "exit";
      }
      EXPECT_EQ(boxes, 0) << folder / c.program;
      EXPECT_EQ(exits, 1) << folder / c.program;
    }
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
