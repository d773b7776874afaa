// Tarvola.cfg: its bytes, where it lives, how it is read and replaced.
#include "game/frontend/config.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "game/frontend/config_file.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Checks the 12-byte form of the settings record, the choice of its folder, and what loading and
// saving do to memory and disk. LoadConfig and SaveConfig take no arguments: they work on the
// global configRecord and the folder given to SetConfigFolder, so the fixture sets both before
// each test and a test then changes what it needs. Saves that need another user or a file size
// limit run in a forked child, and the parent judges them by what is left on disk.
Bytes Encoded(int32_t volume, int32_t slowdown, int32_t joystick) {
  const auto bytes = EncodeConfig({volume, slowdown, joystick});
  return Bytes(bytes.begin(), bytes.end());
}

class ConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = testing_support::MakeScratchFolder("config");
    SetConfigFolder(dir.string());
    configRecord = ConfigRecord{};
  }
  void TearDown() override {
    SetConfigFolder("");
    fs::remove_all(dir);
  }
  void Write(const fs::path& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  // A file that cannot be opened reads as no bytes, the same as an empty one.
  Bytes Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }
  fs::path File() { return dir / "Tarvola.cfg"; }

  fs::path dir;
};

TEST_F(ConfigTest, RecordIsThreeLittleEndianSignedWords) {
  // 300 is 1 * 256 + 44, so its low byte 0x2C comes first and 1 second; 200 fits in the single
  // byte 0xC8.
  EXPECT_EQ(Encoded(300, 200, 0), (Bytes{0x2C, 1, 0, 0, 0xC8, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Encoded(-1, 0x12345678, 1),
            (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x78, 0x56, 0x34, 0x12, 1, 0, 0, 0}));
  ConfigRecord record;
  const Bytes bytes = Encoded(-1, 0x12345678, 1);
  DecodeConfig(bytes.data(), bytes.size(), record);
  EXPECT_EQ(record.volumeLevel, -1);
  EXPECT_EQ(record.slowdown, 0x12345678);
  EXPECT_EQ(record.joystickSwitch, 1);
}

TEST_F(ConfigTest, FolderComesFromTheOptionThenXdgThenHome) {
  SetConfigFolder("");
  const char* savedXdg = std::getenv("XDG_CONFIG_HOME");
  // Copied at once, since the setenv calls below may invalidate the pointer that getenv returned.
  const std::string xdg = savedXdg ? savedXdg : "";
  ::setenv("XDG_CONFIG_HOME", "/somewhere/config", 1);
  EXPECT_EQ(ConfigFilePath(), "/somewhere/config/QUORATH/Tarvola/Tarvola.cfg");
  ::setenv("XDG_CONFIG_HOME", "relative/is/ignored", 1);
  EXPECT_EQ(ConfigFolder(), std::string(std::getenv("HOME")) + "/.config/QUORATH/Tarvola");
  ::unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(ConfigFolder(), std::string(std::getenv("HOME")) + "/.config/QUORATH/Tarvola");
  SetConfigFolder("/given");
  // A given folder is used as it stands, without the two folder levels appended to the XDG and
  // home paths.
  EXPECT_EQ(ConfigFilePath(), "/given/Tarvola.cfg");
  if (savedXdg) ::setenv("XDG_CONFIG_HOME", xdg.c_str(), 1);
}

TEST_F(ConfigTest, FirstStartMakesEveryFolderLevelAndWritesTheDefaults) {
  SetConfigFolder((dir / "a" / "b" / "QUORATH" / "Tarvola").string());
  LoadConfig();
  EXPECT_EQ(Read(dir / "a" / "b" / "QUORATH" / "Tarvola" / "Tarvola.cfg"), Encoded(300, 200, 0));
  EXPECT_EQ(configRecord.volumeLevel, 300);
  EXPECT_EQ(configRecord.slowdown, 200);
  EXPECT_EQ(configRecord.joystickSwitch, 0);
}

// What an existing file gives, byte for byte and unchecked; reading never
// rewrites the file.
TEST_F(ConfigTest, ExistingFilesAreReadAsTheyAre) {
  // Bytes past the twelfth are 0x41, so a reader that took a field from the wrong place would show
  // 0x41414141.
  Bytes big(100 * 1024, 0x41);
  for (size_t i = 0; i < 12; ++i) big[i] = static_cast<uint8_t>(i + 1);
  const Bytes garbage = {0xDE, 0xAD, 0xBE, 0xEF, 0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x00, 0x00, 0x80};
  // An empty file is not a missing one: it leaves zeros instead of the defaults 300 and 200. In
  // the 6-byte file 0x90, 1 gives 400, and 0x0A, 0 gives 10 with the absent upper half left at
  // zero.
  struct Case {
    const char* what;
    Bytes file;
    ConfigRecord expected;
  } cases[] = {
      {"empty: the program-start values", {}, {0, 0, 0}},
      {"6 bytes: the second field's low half", {0x90, 1, 0, 0, 0x0A, 0}, {400, 10, 0}},
      {"8 bytes: the joystick stays off", {120, 0, 0, 0, 50, 0, 0, 0}, {120, 50, 0}},
      {"12 bytes", Encoded(10, 190, 1), {10, 190, 1}},
      {"garbage", garbage, {static_cast<int32_t>(0xEFBEADDE), 0x7FFFFFFF, INT32_MIN}},
      {"100 KB: the first 12 bytes", big, {0x04030201, 0x08070605, 0x0C0B0A09}},
  };
  for (const auto& c : cases) {
    Write(File(), c.file);
    configRecord = ConfigRecord{};
    LoadConfig();
    EXPECT_EQ(configRecord.volumeLevel, c.expected.volumeLevel) << c.what;
    EXPECT_EQ(configRecord.slowdown, c.expected.slowdown) << c.what;
    EXPECT_EQ(configRecord.joystickSwitch, c.expected.joystickSwitch) << c.what;
    EXPECT_EQ(Read(File()), c.file) << c.what;
  }
}

TEST_F(ConfigTest, SomethingThatIsNotAFileReadsAsMissingAndIsLeftAlone) {
  fs::create_directories(File());  // a folder where the file should be
  LoadConfig();
  EXPECT_EQ(configRecord.slowdown, 200) << "defaults";
  EXPECT_TRUE(fs::is_directory(File()));
  fs::remove(File());
  // Nothing has the pipe open for writing, so a plain blocking open for reading would wait
  // forever.
  ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);
  LoadConfig();  // must not block on the pipe
  EXPECT_EQ(configRecord.volumeLevel, 300);
  EXPECT_TRUE(fs::is_fifo(File()));
}

TEST_F(ConfigTest, SaveReplacesTheFileAndLeavesNoTemporaryFile) {
  Write(File(), Encoded(1, 2, 3));
  ::chmod(File().c_str(), 0640);
  configRecord = {400, 0, 1};
  SaveConfig();
  EXPECT_EQ(Read(File()), Encoded(400, 0, 1));
  EXPECT_EQ(fs::status(File()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);
}

TEST_F(ConfigTest, SaveWritesThroughASymbolicLink) {
  fs::create_directories(dir / "real");
  Write(dir / "real" / "settings", Encoded(1, 2, 3));
  // The target has another name and folder, so a save that renamed its new file over the link's
  // path would turn the link into a plain file and leave the target old.
  fs::create_symlink(dir / "real" / "settings", File());
  configRecord = {50, 60, 0};
  SaveConfig();
  EXPECT_TRUE(fs::is_symlink(File()));
  EXPECT_EQ(Read(dir / "real" / "settings"), Encoded(50, 60, 0));
}

TEST_F(ConfigTest, AFolderThatCannotBeMadeLeavesTheDefaultsInMemory) {
  // A regular file in the middle of the path makes folder creation fail for root as well, which
  // permission bits would not.
  Write(dir / "plain-file", {1});
  SetConfigFolder((dir / "plain-file" / "QUORATH" / "Tarvola").string());
  LoadConfig();
  EXPECT_EQ(configRecord.volumeLevel, 300);
  EXPECT_EQ(configRecord.slowdown, 200);
  configRecord.volumeLevel = 100;
  SaveConfig();  // nothing to write into, and already said
  EXPECT_EQ(Read(dir / "plain-file"), Bytes{1});
}

TEST_F(ConfigTest, AFolderThatCannotBeMadeIsNamedOnceOnStandardError) {
  Write(dir / "plain-file", {1});
  const fs::path folder = dir / "plain-file" / "QUORATH" / "Tarvola";
  SetConfigFolder(folder.string());
  testing::internal::CaptureStderr();
  LoadConfig();
  SaveConfig();
  // Load and save both meet the missing folder, yet the whole output is one line, so the second
  // call stays silent.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "tarvola: cannot make the settings folder " +
                                                        folder.string() +
                                                        "; the settings will not be saved\n");
}

// A folder the player may not write holding a Tarvola.cfg they may: the save
// is written in place. Run by a child as a user other than root (root's
// writes pass every permission), with its standard error kept in a file.
class ReadOnlyFolderTest : public ConfigTest {
 protected:
  // Saves volume 190 in a child; returns what it wrote on standard error.
  std::string SaveAsPlayer() {
    // Kept beside the scratch folder, not in it: the tests make that folder read-only and may
    // count its entries.
    const fs::path errors = fs::path(dir.string() + "-stderr");
    const pid_t child = ::fork();
    if (child == 0) {
      const int fd = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
      ::dup2(fd, 2);
      // The group goes first, because after setuid the process no longer has the right to change
      // it. Exit code 3 makes the parent's check below fail.
      if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(3);
      configRecord = {190, 200, 0};
      SaveConfig();
      std::_Exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child could not run";
    std::ifstream in(errors);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    fs::remove(errors);
    return text;
  }
  void TearDown() override {
    // Without write permission on the folder remove_all could not delete its entries, so this
    // comes before the base tear-down.
    fs::permissions(dir, fs::perms::owner_all);
    ConfigTest::TearDown();
  }
};

TEST_F(ReadOnlyFolderTest, AWritableFileIsSavedInPlace) {
  Write(File(), Encoded(300, 200, 0));
  fs::permissions(File(), fs::perms(0666));
  // 0555 still lets another user reach the file but not create or rename one beside it, so writing
  // in place is the way left to save.
  fs::permissions(dir, fs::perms(0555));
  EXPECT_EQ(SaveAsPlayer(), "");
  EXPECT_EQ(Read(File()), Encoded(190, 200, 0));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);
}

TEST_F(ReadOnlyFolderTest, AFileThatCannotBeWrittenEitherIsNamedOnStandardError) {
  Write(File(), Encoded(300, 200, 0));
  fs::permissions(File(), fs::perms(0444));
  fs::permissions(dir, fs::perms(0555));
  EXPECT_EQ(SaveAsPlayer(), "tarvola: cannot save the settings in " + File().string() + "\n");
  EXPECT_EQ(Read(File()), Encoded(300, 200, 0));
}

// A write that fails part way (a full disk, a size limit) keeps the old file.
TEST_F(ConfigTest, AWriteCutOffAfterFourBytesLeavesTheOldFile) {
  Write(File(), Encoded(7, 8, 1));
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Passing the size limit raises SIGXFSZ, which ends a process by default; ignored, it lets the
    // write fail with an error that SaveConfig can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    // Both the soft and the hard limit are 4 bytes, so 4 of the record's 12 can be written before
    // the failure. The limit holds for the whole process, which is why a child takes it.
    rlimit limit{4, 4};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    configRecord = {400, 0, 0};
    SaveConfig();
    std::_Exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(Read(File()), Encoded(7, 8, 1));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1)
      << "the cut-off temporary file is removed";
}

TEST_F(ConfigTest, ReadFileStartStopsAtItsCapacity) {
  Write(dir / "f", Bytes(40, 9));
  uint8_t out[5] = {};
  size_t count = 0;
  EXPECT_TRUE(ReadFileStart((dir / "f").string(), out, sizeof out, count));
  EXPECT_EQ(count, 5u);
  EXPECT_FALSE(ReadFileStart((dir / "missing").string(), out, sizeof out, count));
  // The count was 5 from the call before, so a failed read must set it back to 0.
  EXPECT_EQ(count, 0u);
}

}  // namespace
