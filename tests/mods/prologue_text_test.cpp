// The prologue's text from a mod's text files: a changed credit line (Korean)
// and a changed story line (English) show on their screens in both programs,
// whose tables lay the lines out differently; a story line over its budget is
// named with its line number and the game's own is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tests/mods/mod_fixture.h"

namespace mods_test {
namespace {

namespace fs = std::filesystem;
using shell_test::ProgramBuilt;

class PrologueText : public ModRun {
 protected:
  // The exported file with the line under "# WHERE," replaced; the file's
  // line number of the replaced line.
  static int Replace(std::string& text, const std::string& where, const std::string& line) {
    const size_t comment = text.find("# " + where + ",");
    EXPECT_NE(comment, std::string::npos) << where;
    if (comment == std::string::npos) return -1;
    const size_t start = text.find('\n', comment) + 1;
    text.replace(start, text.find('\n', start) - start, line);
    return static_cast<int>(std::count(text.begin(), text.begin() + start, '\n')) + 1;
  }

  // Pixels that differ between two frames, inside rows [top, bottom) from
  // column left on, and elsewhere.
  struct Changed {
    int inside = 0, elsewhere = 0;
  };
  static Changed Compare(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b, int top,
                         int bottom, int left) {
    Changed changed;
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        if (a[y * 640 + x] == b[y * 640 + x]) continue;
        (y >= top && y < bottom && x >= left ? changed.inside : changed.elsewhere)++;
      }
    }
    return changed;
  }
};

TEST_F(PrologueText, ChangedLinesShowOnTheirScreensInBothPrograms) {
  std::string output;
  ASSERT_EQ(RunTool("export-text en " + (dir / "en.txt").string(), output), 0) << output;
  ASSERT_EQ(RunTool("export-text ko " + (dir / "ko.txt").string(), output), 0) << output;
  std::string en = ReadFile(dir / "en.txt"), ko = ReadFile(dir / "ko.txt");
  Replace(en, "prologue 1.1", "A NEW NIGHT FALLS ON TARVOLA");
  const int tooLong = Replace(en, "prologue 1.2", std::string(50, 'x'));
  Replace(ko, "prologue credit 1", "모더들이 다시 만든 밤");
  fs::create_directories(dir / "prologue/text");
  std::ofstream(dir / "prologue/text/en.txt") << en;
  std::ofstream(dir / "prologue/text/ko.txt") << ko;
  const std::string enFile = (dir / "prologue/text/en.txt").string();

  for (const char* program : {"tarvola", "tarvola-stream"}) {
    if (!ProgramBuilt(program)) continue;
    // Space cuts the logo clip short; the prologue then runs on its own.
    const std::string script = "0-2 Space\n";
    ASSERT_EQ(Run("--max-frames 200", script, program), 0) << err;
    const int start = Find("screen", "\"screen\":\"prologue\"");
    ASSERT_GE(start, 0) << program;
    // Inside the first credit screen's fade-in (51 frames) and the first
    // page's (13 frames after four credit screens of 103).
    const int64_t credit = trace[static_cast<size_t>(start)].frame + 45;
    const int64_t page = trace[static_cast<size_t>(start)].frame + 4 * 103 + 10;
    const std::string snaps = "--snap " + std::to_string(credit) + "," + std::to_string(page) +
                              " --max-frames " + std::to_string(page + 1);
    for (const char* lang : {"en", "ko"}) {
      SCOPED_TRACE(std::string(program) + " --lang " + lang);
      const std::string args = std::string("--lang ") + lang + " " + snaps;
      ASSERT_EQ(Run(args, script, program), 0) << err;
      const std::vector<uint16_t> ownCredit = Snapshot(credit), ownPage = Snapshot(page);
      ASSERT_EQ(Run("--mod " + (dir / "prologue").string() + " " + args, script, program), 0)
          << err;
      EXPECT_EQ(err, std::string(program) + ": mod prologue: " + enFile + ":" +
                         std::to_string(tooLong) +
                         ": is 50 bytes; prologue 1.2 takes at most 49; the game's own line is "
                         "kept\n");
      EXPECT_GE(Find("text", "\"file\":\"text/ko.txt\",\"mod\":\"prologue\",\"replaced\":1"), 0);
      const std::vector<uint16_t> modCredit = Snapshot(credit), modPage = Snapshot(page);
      ASSERT_EQ(ownCredit.size(), 640u * 480u);
      ASSERT_EQ(modCredit.size(), ownCredit.size());
      ASSERT_EQ(modPage.size(), ownPage.size());
      // The first credit line stands at (150, 200), the page's first line at
      // (130, 80) and its second, kept, at (130, 107); outlines reach one
      // pixel around the 16-row cells.
      const bool english = std::string(lang) == "en";
      const Changed onCredit = Compare(ownCredit, modCredit, 199, 217, 149);
      const Changed onPage = Compare(ownPage, modPage, 79, 97, 129);
      EXPECT_GT(english ? onPage.inside : onCredit.inside, 300);
      EXPECT_EQ(english ? onCredit.inside : onPage.inside, 0);
      EXPECT_EQ(onCredit.elsewhere, 0);
      EXPECT_EQ(onPage.elsewhere, 0);
    }
  }
}

}  // namespace
}  // namespace mods_test
