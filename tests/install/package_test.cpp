// The Debian packages as CPack makes them, into a scratch folder: tarvola
// with the programs in /usr/games, depending on tarvola-data of the same
// version, which is for every processor; and lintian's pedantic verdict:
// no error, no warning, and only the info tags docs/DEVELOPING.md explains.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "tests/support/scratch_folder.h"
#include "tests/support/shell_command.h"

namespace {

namespace fs = std::filesystem;
using testing_support::RunShell;
using Result = testing_support::ShellResult;

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

class Packages : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    root = testing_support::MakeScratchFolder("packages");
    packed = RunShell("cd '" + std::string(TARVOLA_BUILD_DIR) + "' && '" + TARVOLA_CPACK +
                      "' -G DEB -B " + Quoted(fs::path(root) / "work") +
                      " -D CPACK_OUTPUT_FILE_PREFIX=" + Quoted(fs::path(root) / "out"));
  }
  static void TearDownTestSuite() { fs::remove_all(root); }

  void SetUp() override {
    if (RunShell("command -v dpkg-deb >/dev/null").exitCode != 0)
      GTEST_SKIP() << "dpkg-deb is not installed";
    ASSERT_EQ(packed.exitCode, 0) << packed.output;
  }

  // The one package file whose name starts with prefix_.
  static fs::path Package(const std::string& name) {
    for (const auto& entry : fs::directory_iterator(fs::path(root) / "out")) {
      const std::string file = entry.path().filename().string();
      if (file.rfind(name + "_", 0) == 0 && entry.path().extension() == ".deb") return entry.path();
    }
    return {};
  }

  static std::string Field(const fs::path& deb, const std::string& field) {
    const Result result = RunShell("dpkg-deb -f " + Quoted(deb) + " " + field);
    return result.output.empty() ? "" : result.output.substr(0, result.output.size() - 1);
  }

  static std::string root;
  static Result packed;
};

std::string Packages::root;
Result Packages::packed;

TEST_F(Packages, TheProgramsAndTheContentComeInTwoPackages) {
  const fs::path game = Package("tarvola"), data = Package("tarvola-data");
  ASSERT_FALSE(game.empty());
  ASSERT_FALSE(data.empty());
  const std::string version = Field(game, "Version");
  EXPECT_EQ(Field(data, "Version"), version);
  EXPECT_EQ(Field(data, "Architecture"), "all");
  EXPECT_NE(Field(game, "Architecture"), "all");
  EXPECT_NE(Field(game, "Depends").find("tarvola-data (= " + version + ")"), std::string::npos);
  EXPECT_EQ(Field(game, "Section"), "games");
  EXPECT_EQ(Field(game, "Homepage"), "");

  const std::string programs = RunShell("dpkg-deb -c " + Quoted(game)).output;
  const std::string content = RunShell("dpkg-deb -c " + Quoted(data)).output;
  for (const char* program : {"tarvola", "tarvola-stream", "ZGFView", "tarvola-content"}) {
    EXPECT_NE(programs.find(" ./usr/games/" + std::string(program) + "\n"), std::string::npos)
        << program;
  }
  EXPECT_EQ(programs.find("./usr/bin/"), std::string::npos);
  EXPECT_EQ(programs.find("./usr/share/tarvola/"), std::string::npos);
  EXPECT_NE(content.find("./usr/share/tarvola/test.zgf"), std::string::npos);
  EXPECT_EQ(content.find("./usr/games/"), std::string::npos);
  for (const auto& [listing, package] :
       {std::pair{programs, "tarvola"}, {content, "tarvola-data"}}) {
    for (const char* file : {"copyright", "changelog.gz"}) {
      EXPECT_NE(listing.find("./usr/share/doc/" + std::string(package) + "/" + file),
                std::string::npos)
          << package << " " << file;
    }
  }
}

TEST_F(Packages, LintianFindsNoErrorAndNoWarning) {
  // The verdict is about the packages a release ships: a sanitizer or debug
  // build lacks the hardening lintian looks for, by design.
  if (!TARVOLA_HARDENED) GTEST_SKIP() << "this build type is not the one that ships";
  if (RunShell("command -v lintian >/dev/null").exitCode != 0)
    GTEST_SKIP() << "lintian is not installed (scripts/deps.sh)";
  const Result lintian =
      RunShell("LC_ALL=C lintian --pedantic -I --tag-display-limit 0 " +
               Quoted(Package("tarvola")) + " " + Quoted(Package("tarvola-data")));
  std::istringstream lines(lintian.output);
  // Each tag that stays, with its reason in docs/DEVELOPING.md.
  const std::regex explained(
      "I: tarvola: spelling-error-in-binary (Exlusive Exclusive|defaulL "
      "default) \\[usr/games/(tarvola|tarvola-stream|ZGFView|tarvola-content)\\]");
  for (std::string line; std::getline(lines, line);) {
    // Its advice to CI's root user is not about the packages.
    if (line.empty() || line == "running with root privileges is not recommended!") continue;
    EXPECT_TRUE(std::regex_match(line, explained)) << line;
  }
}

}  // namespace
