// Mods the game cannot use whole: a picture of the wrong size and a 24-bit
// effect are named by check and by both games, which use their own files
// and play on without a box; a story line over its budget is named with its
// line number while a line that fits shows in the lobby; and the tool's
// commands, their help and exit codes, its reading of a hostile folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "tests/mods/mod_fixture.h"
#include "tests/support/scratch_folder.h"
#include "tools/zgf/zgf_writer.h"

namespace mods_test {
namespace {

namespace fs = std::filesystem;
using shell_test::ProgramBuilt;

class BadMod : public ModRun {
 protected:
  // The mod "broken": the title band taken for the title (640 x 480, the
  // game draws 550 x 250), the leave sound as 24-bit stereo, the cursor
  // sound as 16-bit PCM at 44100 Hz, a logo clip
  // that is no clip and a half-width font cut short.
  std::string MakeBrokenMod() {
    const fs::path mod = dir / "broken";
    fs::create_directories(mod / "STN001");
    fs::create_directories(mod / "common");
    fs::copy_file(std::string(TARVOLA_DATA_DIR) + "/stn001/titlebg1.stg", mod / "STN001/title.stg");
    const std::string sox = "sox -n -r 44100 -b 24 -c 2 -t wav '" +
                            (mod / "common/CursorMv.snd").string() + "' synth 0.2 sine 440";
    EXPECT_EQ(std::system(sox.c_str()), 0);
    // A PCM layout the mixer plays, but not an effect's.
    const std::string pcm16 = "sox -n -r 44100 -b 16 -c 1 -t wav '" +
                              (mod / "common/selected.snd").string() + "' synth 0.2 sine 660";
    EXPECT_EQ(std::system(pcm16.c_str()), 0);
    std::ofstream(mod / "common/logo.act") << "RIFF\x10\0\0\0AVI not a clip at all";
    fs::create_directories(mod / "fonts");
    std::ofstream(mod / "fonts/fnt0001.fnt") << std::string(100, '\x7f');
    return mod.string();
  }
};

TEST_F(BadMod, CheckNamesBothProblemsAndExitsOne) {
  const std::string mod = MakeBrokenMod();
  std::string output;
  EXPECT_EQ(RunTool("check " + mod, output), 1);
  EXPECT_NE(output.find(mod + "/STN001/title.stg: is 640 x 480; the game draws it at 550 x 250"),
            std::string::npos)
      << output;
  EXPECT_NE(output.find(mod + "/common/CursorMv.snd: is 44100 Hz 24-bit stereo"), std::string::npos)
      << output;
  EXPECT_NE(output.find("an effect must be 11025 Hz 8-bit mono PCM"), std::string::npos);
  EXPECT_NE(output.find(mod + "/common/logo.act: cannot be decoded"), std::string::npos) << output;
  EXPECT_NE(output.find(mod + "/fonts/fnt0001.fnt: is 100 bytes; this font is 4096 bytes"),
            std::string::npos)
      << output;
  EXPECT_NE(output.find(mod + "/common/selected.snd: is 44100 Hz 16-bit mono PCM; an effect must "
                              "be 11025 Hz 8-bit mono PCM"),
            std::string::npos)
      << output;
  EXPECT_NE(output.find("5 problem(s) in 5 file(s)"), std::string::npos) << output;
}

TEST_F(BadMod, BothGamesNameBothFilesUseTheirOwnAndPlayOn) {
  const std::string mod = MakeBrokenMod();
  for (const char* program : {"tarvola", "tarvola-stream"}) {
    if (!ProgramBuilt(program)) continue;
    SCOPED_TRACE(program);
    menuFrame = -1;
    ASSERT_GT(TitleFrame(program), 0);
    // Through the title into the menu and back to it a second time: the
    // files are loaded twice, named once.
    const std::string script =
        shell_test::ToTheTopMenu(menuFrame - shell_test::kTopMenuAfterTitle) +
        std::to_string(menuFrame + 20) + "-" + std::to_string(menuFrame + 30) + " Down\n";
    ASSERT_EQ(
        Run("--mod " + mod + " --max-frames " + std::to_string(menuFrame + 200), script, program),
        0)
        << err;
    const std::string prefix = std::string(program) + ": mod broken: ";
    EXPECT_NE(err.find(prefix + "the picture stn001/title.stg (" + mod +
                       "/STN001/title.stg) is 640 x 480; the game draws it at 550 x 250; the "
                       "game's own file is used instead\n"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find(prefix + "the effect common/cursormv.snd (" + mod +
                       "/common/CursorMv.snd) is 44100 Hz 24-bit stereo"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find(prefix + "the clip common/logo.act"), std::string::npos) << err;
    EXPECT_NE(err.find(prefix + "the font fonts/fnt0001.fnt"), std::string::npos) << err;
    EXPECT_NE(err.find(prefix + "the effect common/selected.snd"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 5) << err;
    // The game's own logo clip and font took their places.
    EXPECT_GE(Find("media", "\"op\":\"open\",\"file\":\".\\\\common\\\\logo.act\",\"ok\":true"), 0);
    EXPECT_EQ(Find("messagebox"), -1);
    const int logo = Find("picture", "stn001\\\\title.stg");
    ASSERT_GE(logo, 0);
    EXPECT_EQ(trace[static_cast<size_t>(logo)].Field("mod"), "");
    EXPECT_EQ(trace[static_cast<size_t>(logo)].Number("width"), 550);
    EXPECT_GE(Find("screen", "\"top menu\""), 0);
    EXPECT_EQ(Find("", "\"mod\""), -1);
  }
}

TEST_F(BadMod, AStoryLineThatFitsShowsInTheLobbyAndOneTooLongIsNamed) {
  std::string exported;
  ASSERT_EQ(RunTool("export-text en " + (dir / "en.txt").string(), exported), 0) << exported;
  std::string text = ReadFile(dir / "en.txt");
  const std::string first = "Deko, you came. No time, so I'll be quick.\n";
  const std::string second = "That system under the Mainterm Center,\n";
  ASSERT_NE(text.find(first), std::string::npos);
  text.replace(text.find(first), first.size(), "Deko! You got my message at last.\n");
  text.replace(text.find(second), second.size(), std::string(46, 'x') + "\n");
  fs::create_directories(dir / "story/text");
  std::ofstream(dir / "story/text/en.txt") << text;

  const int64_t lobby = LobbyFrame("tarvola", "--lang en");
  ASSERT_GT(lobby, 0) << err;
  const int64_t shown = lobby + 60;
  const std::string args =
      "--lang en --snap " + std::to_string(shown) + " --max-frames " + std::to_string(shown + 1);
  ASSERT_EQ(Run(args, ToTheLobby(menuFrame)), 0) << err;
  const std::vector<uint16_t> own = Snapshot(shown);
  ASSERT_EQ(Run("--mod " + (dir / "story").string() + " " + args, ToTheLobby(menuFrame)), 0) << err;
  const std::vector<uint16_t> modded = Snapshot(shown);
  EXPECT_EQ(err, "tarvola: mod story: " + (dir / "story/text/en.txt").string() +
                     ":9: is 46 bytes; talk 0.0 line 2 takes at most 45; the game's own line is "
                     "kept\n");
  const int replaced = Find("text");
  ASSERT_GE(replaced, 0);
  EXPECT_EQ(trace[static_cast<size_t>(replaced)].Number("replaced"), 1);
  // The talk box's first line (its cells from y 90 to 105) changed; the
  // second line, kept, and everything else are as they were.
  ASSERT_EQ(own.size(), modded.size());
  ASSERT_EQ(own.size(), 640u * 480u);
  int inFirstLine = 0, elsewhere = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (own[y * 640 + x] == modded[y * 640 + x]) continue;
      (y >= 89 && y < 107 && x >= 199 ? inFirstLine : elsewhere)++;
    }
  }
  EXPECT_GT(inFirstLine, 100);
  EXPECT_EQ(elsewhere, 0);
}

TEST_F(BadMod, TheToolsCommandsTellTheirUseAndExitCodes) {
  fs::create_directories(dir / "mod");
  const std::string png = (dir / "knob.png").string();
  const std::string dark = (dir / "dark.png").string();
  const std::string white = (dir / "white.png").string();
  const std::string boxed = (dir / "boxed.png").string();
  ASSERT_EQ(std::system(("convert -size 50x50 xc:white PNG24:" + white).c_str()), 0);
  // The hero's sheet with its second cell painted over to its edges.
  std::string extracted;
  ASSERT_EQ(RunTool("extract common/mana01.stg " + boxed, extracted), 0) << extracted;
  ASSERT_EQ(
      std::system(("convert " + boxed + " -fill '#203040' -draw 'rectangle 80,0 159,139' " + boxed)
                      .c_str()),
      0);
  ASSERT_EQ(std::system(("convert -size 50x50 xc:black -fill 'rgb(2,2,2)' -draw 'point 10 20' "
                         "-fill white -draw 'point 30 30' PNG24:" +
                         dark)
                            .c_str()),
            0);
  struct Case {
    std::string args;
    int exitCode;
    const char* says;
  } cases[] = {
      {"--help", 0, "export-text"},
      {"list --help", 0, "usage: tarvola-content list [--markdown]"},
      {"import --help", 0, "pure black"},
      {"check --help", 0, "Exit 1 when there is any problem"},
      {"export-text --help", 0, "third language"},
      {"", 2, "usage: tarvola-content"},
      {"frobnicate", 2, "unknown command frobnicate"},
      {"extract stn001/title.stg", 2, "extract takes NAME OUT"},
      {"extract stn001/titel.stg " + png, 1, "nearest: stn001/title.stg"},
      {"export-text fr " + png, 1, "export-text takes en or ko, not fr"},
      {"extract STN001\\\\Submenu7.stg " + png, 0, ""},
      // Dark ink of (2,2,2) rounds to 0 in RGB565, which a keyed picture
      // would not draw: it goes in as the darkest blue.
      {"import " + dark + " stn001/submenu7.stg " + (dir / "dark").string(), 0,
       "1 near-black pixel(s) kept visible"},
      // The knob is 50 x 50: the title's size is refused, nothing written.
      {"import " + png + " stn001/title.stg " + (dir / "mod").string(), 1,
       "is 50 x 50; the game draws stn001/title.stg at 550 x 250"},
      {"import " + png + " stn001/submenu7.stg " + (dir / "mod").string(), 0,
       "keyed picture, 50 x 50"},
      {"check " + (dir / "mod").string(), 0, "1 file(s), the game takes them all"},
      {"check " + png, 1, "is not a folder"},
      // Keyed pictures without the black they need are refused.
      {"import " + white + " stn001/submenu7.stg " + (dir / "refused").string(), 1,
       "has no pure black (0,0,0) pixel"},
      {"import " + boxed + " common/mana01.stg " + (dir / "refused").string(), 1,
       "cell at (80,0) has no pure black corner: the figure would be drawn in a box"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    std::string output;
    EXPECT_EQ(RunTool(c.args, output), c.exitCode) << output;
    EXPECT_NE(output.find(c.says), std::string::npos) << output;
  }
  EXPECT_FALSE(fs::exists(dir / "mod/stn001/title.stg"));
  EXPECT_TRUE(fs::exists(dir / "mod/stn001/submenu7.stg"));
  EXPECT_FALSE(fs::exists(dir / "refused"));
  zgf::Picture knob;
  std::string error;
  ASSERT_TRUE(zgf::Read((dir / "dark/stn001/submenu7.stg").string(), knob, error)) << error;
  EXPECT_EQ(knob.pixels[20 * 50 + 10], 0x0001);
  EXPECT_EQ(knob.pixels[30 * 50 + 30], 0xFFFF);
  EXPECT_EQ(knob.pixels[0], 0x0000);
}

TEST_F(BadMod, CheckReadsAHostileFolderWithoutFollowingOrHanging) {
  const fs::path mod = dir / "hostile";
  fs::create_directories(mod / "stn001");
  fs::create_directories(mod / "common/shot.sfx");
  fs::create_directories(mod / "extras");
  std::ofstream(dir / "secret") << "outside the mod";
  fs::create_symlink(dir / "secret", mod / "stn001/title.stg");
  fs::create_directory_symlink(dir, mod / "stn101");
  ASSERT_EQ(::mkfifo((mod / "FLIGHT.WAV").c_str(), 0600), 0);
  std::ofstream(mod / "stn001" / std::string(255, 'n')) << "x";
  std::ofstream(mod / "fonts") << "a file for a folder";
  std::string output;
  EXPECT_EQ(RunTool("check " + mod.string(), output), 1) << output;
  const std::string at = mod.string() + "/";
  for (const std::string& line : {
           at + "stn001/title.stg: is a symbolic link",
           at + "stn101: is a symbolic link",
           at + "FLIGHT.WAV: is not a regular file",
           at + "common/shot.sfx: is a folder where the game opens a file",
           at + "extras: is a folder the game does not read",
           at + "fonts: the game opens no file of this name",
           at + "stn001/" + std::string(255, 'n') + ": the game opens no file of this name",
       }) {
    EXPECT_NE(output.find(line), std::string::npos) << line << "\n" << output;
  }
  EXPECT_EQ(output.find("outside the mod"), std::string::npos);
}

TEST_F(BadMod, TheDocumentsFileTableIsWhatListPrints) {
  std::string table;
  ASSERT_EQ(RunTool("list --markdown", table), 0);
  const std::string doc = ReadFile(fs::path(TARVOLA_SOURCE_DIR) / "docs/MODDING.md");
  const std::string begin = "<!-- file table: begin -->\n", end = "<!-- file table: end -->";
  const size_t from = doc.find(begin), to = doc.find(end);
  ASSERT_NE(from, std::string::npos);
  ASSERT_NE(to, std::string::npos);
  EXPECT_TRUE(doc.substr(from + begin.size(), to - from - begin.size()) == table)
      << "the table differs from tarvola-content list --markdown; scripts/modding-table.sh "
         "rewrites it";
}

}  // namespace
}  // namespace mods_test
