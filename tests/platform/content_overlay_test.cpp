// Mods laid over the content folder: which file a game name opens (the
// later mod first, names matched without regard to case, never outside a
// mod), and a hostile mod folder refused entry by entry with a line naming
// the mod, the game's own file standing in.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/content_path.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::ChooseContentFile;
using platform::ContentFile;

class ContentOverlay : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = testing_support::MakeScratchFolder("overlay");
    platform::SetContentDir(dir + "/data");
    platform::SetContentMods({{"low", dir + "/low"}, {"high", dir + "/high"}});
  }
  void TearDown() override {
    platform::SetContentMods({});
    platform::SetContentDir("");
    fs::remove_all(dir);
  }
  void Put(const std::string& relative, const std::string& bytes = "x") const {
    const fs::path path = fs::path(dir) / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path) << bytes;
  }
  // The file chosen for a name, and what was said on stderr meanwhile.
  ContentFile Choose(const std::string& name, std::string& said,
                     const platform::ContentCheck& check = nullptr) const {
    testing::internal::CaptureStderr();
    ContentFile file = ChooseContentFile(name, "picture", check);
    said = testing::internal::GetCapturedStderr();
    return file;
  }
  std::string dir;
};

TEST_F(ContentOverlay, TheLaterModWinsAndNamesMatchWithoutCase) {
  Put("data/stn001/title.stg");
  Put("data/common/shot.sfx");
  Put("low/stn001/title.stg");
  Put("low/Common/Shot.SFX");
  Put("high/STN001/Title.Stg");
  Put("high/STN001/prologue.stg");
  struct Case {
    const char* name;
    const char* path;  // below dir
    const char* mod;
  } cases[] = {
      {".\\stn001\\title.stg", "/high/STN001/Title.Stg", "high"},
      {".\\common\\shot.sfx", "/low/Common/Shot.SFX", "low"},
      {"stn001/prologue.stg", "/high/STN001/prologue.stg", "high"},
      {".\\stn101\\lobby1.stg", "/data/stn101/lobby1.stg", ""},
      // Only the game's own relative names reach into a mod.
      {"..\\high\\stn001\\prologue.stg", "/data/../high/stn001/prologue.stg", ""},
      {"stn001/../stn001/title.stg", "/data/stn001/../stn001/title.stg", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string said;
    const ContentFile file = Choose(c.name, said);
    EXPECT_EQ(file.path, dir + c.path);
    EXPECT_EQ(file.mod, c.mod);
    EXPECT_EQ(said, "");
  }
}

TEST_F(ContentOverlay, AModFileTheReaderRefusesIsNamedOnceAndTheGamesOwnIsUsed) {
  Put("data/stn001/title.stg");
  Put("high/stn001/title.stg", "too small");
  const auto check = [](const std::string&) { return std::string("is 9 x 1; the game draws it"); };
  std::string said;
  ContentFile file = Choose(".\\stn001\\title.stg", said, check);
  EXPECT_EQ(file.path, dir + "/data/stn001/title.stg");
  EXPECT_EQ(file.mod, "");
  EXPECT_NE(said.find("mod high: the picture stn001/title.stg (" + dir +
                      "/high/stn001/title.stg) is 9 x 1; the game draws it; the game's own file "
                      "is used instead"),
            std::string::npos)
      << said;
  // A screen entered again loads it again: the log says it once a run.
  file = Choose(".\\stn001\\title.stg", said, check);
  EXPECT_EQ(file.mod, "");
  EXPECT_EQ(said, "");
}

TEST_F(ContentOverlay, AHostileModIsRefusedEntryByEntry) {
  Put("data/stn001/title.stg");
  Put("outside/secret.stg", "not the mod's");
  fs::create_directories(dir + "/high/stn001");
  fs::create_directories(dir + "/high/common");
  fs::create_symlink(dir + "/outside/secret.stg", dir + "/high/stn001/title.stg");
  fs::create_directory_symlink(dir + "/outside", dir + "/high/stn101");
  ASSERT_EQ(::mkfifo((dir + "/high/common/shot.sfx").c_str(), 0600), 0);
  fs::create_directories(dir + "/high/common/bomb.sfx");
  Put("high/fonts", "a file where the folder is");
  // Folders of 255-byte names (the longest an entry may have), made from
  // inside one another until the whole path is longer than the system opens.
  const std::string part(255, 'a');
  const fs::path before = fs::current_path();
  fs::current_path(dir + "/high/stn001");
  std::string name = "stn001";
  for (size_t length = dir.size() + 12; length < PATH_MAX + 256; length += 256) {
    ASSERT_EQ(::mkdir(part.c_str(), 0700), 0);
    ASSERT_EQ(::chdir(part.c_str()), 0);
    name += "/" + part;
  }
  fs::current_path(before);
  struct Case {
    const char* name;
    const char* reason;
  } cases[] = {
      {".\\stn001\\title.stg", "is a symbolic link"},
      {".\\stn101\\lobby1.stg", "is a symbolic link"},
      {".\\common\\shot.sfx", "is not a regular file"},
      {".\\common\\bomb.sfx", "is a folder, not a file"},
      {".\\fonts\\fnt0000.fnt", "is a file where the game's content has a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string said;
    const ContentFile file = Choose(c.name, said);
    EXPECT_EQ(file.mod, "");
    EXPECT_EQ(file.path, platform::ContentPath(c.name));
    EXPECT_NE(said.find(std::string("mod high: ")), std::string::npos) << said;
    EXPECT_NE(said.find(c.reason), std::string::npos) << said;
    EXPECT_NE(said.find("the game's own file is used instead"), std::string::npos) << said;
  }
  // The long name is found part by part and refused before the system would.
  std::string said;
  const ContentFile file = Choose(name + "/x.stg", said);
  EXPECT_EQ(file.mod, "");
  EXPECT_NE(said.find("has a name too long to open"), std::string::npos) << said.substr(0, 80);
}

}  // namespace
