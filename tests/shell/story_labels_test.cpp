// The stage's own labels as the player sees them in each story language:
// the title cards of the elevator hall and B70 and the exit question. The
// Korean story shows them exactly as before (the frames' CRCs were taken
// from the game before the English labels existed; these frames hold no
// Hangul, so they do not depend on the Hangul font), the English story
// shows its own words in the same places and changes nothing else of the
// picture. And the language the desktop's locale asks for.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/shell/program_run.h"

namespace {

using shell_test::ProgramBuilt;
using shell_test::kTopMenuAfterTitle;
using shell_test::ScriptLine;
using shell_test::ToTheTopMenu;

// Rows of the title band and of the exit question's two lines.
constexpr int kTitleRows[2] = {195, 221};
constexpr int kQuestionRows[2] = {200, 255};

struct Frames {
  int64_t taxiQuestion = -1, hallTitle = -1, hallQuestion = -1, b70Title = -1, b70Question = -1;
};

class StoryLabels : public shell_test::ProgramRun {
 protected:
  int64_t SceneStart(const std::string& lang, const std::string& script, int scene,
                     int64_t maxFrames) {
    Run(lang + " --max-frames " + std::to_string(maxFrames), script);
    for (const auto& line : All("scene"))
      if (line.Number("scene") == scene) return line.frame;
    return -1;
  }

  // From the title through a new game and the lobby's conversation to the
  // taxi stop, where the exit question comes up once; then by the developer
  // chords to the elevator hall and to B70, each with its title card and the
  // exit question over it. Builds the script and runs it, with snapshots of
  // those frames.
  Frames PlayToB70(const std::string& lang) {
    Frames f;
    Run(lang + " --max-frames 1500", "0-1500 Space\n");
    const int title = Find("screen", "\"screen\":\"title\"");
    EXPECT_GE(title, 0) << err;
    if (title < 0) return f;
    const int64_t m = trace[title].frame + kTopMenuAfterTitle;
    std::string script = ToTheTopMenu(trace[title].frame) + ScriptLine(m + 10, "Enter");
    const int64_t s1 = SceneStart(lang, script, 1, m + 400);
    EXPECT_GT(s1, 0) << err;
    for (int press = 0; press < 10; ++press) script += ScriptLine(s1 + 10 + 10 * press, "Space");
    const int64_t s3 =
        SceneStart(lang, script + ScriptLine(s1 + 112, s1 + 900, "Left"), 3, s1 + 900);
    EXPECT_GT(s3, 0) << err;
    script += ScriptLine(s1 + 112, s3 + 2, "Left");
    f.taxiQuestion = s3 + 8;
    script += ScriptLine(s3 + 7, "Esc") + ScriptLine(s3 + 12, "Space");
    script += ScriptLine(s3 + 20, "Insert+Shift+End+F4");
    const int64_t s4 = SceneStart(lang, script, 4, s3 + 200);
    EXPECT_GT(s4, 0) << err;
    f.hallTitle = s4 + 100;
    f.hallQuestion = s4 + 151;
    script += ScriptLine(s4 + 150, "Esc") + ScriptLine(s4 + 160, "Space");
    script += ScriptLine(s4 + 200, "Delete+Shift+End+F4");
    const int64_t s5 = SceneStart(lang, script, 5, s4 + 400);
    EXPECT_GT(s5, 0) << err;
    f.b70Title = s5 + 100;
    f.b70Question = s5 + 151;
    script += ScriptLine(s5 + 150, "Esc") + ScriptLine(s5 + 160, "Space");
    const std::string snaps = std::to_string(f.taxiQuestion) + "," + std::to_string(f.hallTitle) +
                              "," + std::to_string(f.hallQuestion) + "," +
                              std::to_string(f.b70Title) + "," + std::to_string(f.b70Question);
    EXPECT_EQ(Run(lang + " --max-frames " + std::to_string(s5 + 170) + " --snap " + snaps, script),
              0)
        << err;
    return f;
  }

  uint32_t Crc(int64_t frame) const {
    for (const auto& line : All("snap"))
      if (line.frame == frame) return static_cast<uint32_t>(line.Number("crc32"));
    ADD_FAILURE() << "no snapshot of frame " << frame;
    return 0;
  }

  void KeepSnapshots(const std::string& name) {
    // TARVOLA_LABEL_SNAP_DIR=FOLDER keeps the pictures for a person to look at.
    const char* keep = std::getenv("TARVOLA_LABEL_SNAP_DIR");
    if (!keep) return;
    std::filesystem::create_directories(keep);
    for (const auto& entry : std::filesystem::directory_iterator(dir / "snaps"))
      std::filesystem::copy_file(
          entry.path(),
          std::filesystem::path(keep) / (name + "-" + entry.path().filename().string()),
          std::filesystem::copy_options::overwrite_existing);
  }
};

// Rows of two frames that differ, as the first and last such row; {-1, -1}
// when the frames are the same.
std::pair<int, int> RowsThatDiffer(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b) {
  std::pair<int, int> rows{-1, -1};
  if (a.size() != 640u * 480u || b.size() != a.size()) return {-2, -2};
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (a[static_cast<size_t>(y) * 640 + x] == b[static_cast<size_t>(y) * 640 + x]) continue;
      if (rows.first < 0) rows.first = y;
      rows.second = y;
      break;
    }
  }
  return rows;
}

// Pixels of the answer line's rows (240 to 255, right of x 150) in one colour.
int AnswerPixelsOf(const std::vector<uint16_t>& frame, uint16_t colour) {
  int n = 0;
  if (frame.size() != 640u * 480u) return -1;
  for (int y = 240; y < 256; ++y)
    for (int x = 150; x < 640; ++x) n += frame[static_cast<size_t>(y) * 640 + x] == colour;
  return n;
}

TEST_F(StoryLabels, KoreanKeepsTheSystemsLabelsEnglishChangesOnlyTheirRows) {
  const Frames ko = PlayToB70("");
  ASSERT_FALSE(HasFailure());
  const struct {
    int64_t frame;
    // The Korean frames as the game draws them without the English labels:
    // the exit question on its dark panel, B70's title card in front of the
    // pillar (both mended for either language, see docs/FIDELITY.md).
    uint32_t crc;
    const int* rows;
  } shots[] = {{ko.taxiQuestion, 2522248501u, kQuestionRows},
               {ko.hallTitle, 3646965886u, kTitleRows},
               {ko.hallQuestion, 2053554785u, kQuestionRows},
               {ko.b70Title, 1113232719u, kTitleRows},
               {ko.b70Question, 3545858467u, kQuestionRows}};
  std::vector<std::vector<uint16_t>> korean;
  for (const auto& shot : shots) {
    EXPECT_EQ(Crc(shot.frame), shot.crc) << "frame " << shot.frame;
    korean.push_back(Snapshot(static_cast<uint64_t>(shot.frame)));
  }
  KeepSnapshots("ko");

  const Frames en = PlayToB70("--lang en");
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(en.hallTitle, ko.hallTitle);
  EXPECT_EQ(en.b70Question, ko.b70Question);
  for (size_t i = 0; i < std::size(shots); ++i) {
    SCOPED_TRACE("frame " + std::to_string(shots[i].frame));
    const auto rows = RowsThatDiffer(korean[i], Snapshot(static_cast<uint64_t>(shots[i].frame)));
    EXPECT_GE(rows.first, shots[i].rows[0]);
    EXPECT_LE(rows.second, shots[i].rows[1]);
  }
  KeepSnapshots("en");
  // Over the taxi stop's awnings: the Korean answer line has the system's
  // pink outline, the English one a dark one.
  constexpr uint16_t kPink = (155 >> 3) << 11 | (55 >> 2) << 5 | (155 >> 3);
  constexpr uint16_t kDark = 0x1111;
  const auto english = Snapshot(static_cast<uint64_t>(en.taxiQuestion));
  EXPECT_GT(AnswerPixelsOf(korean[0], kPink), 200);
  EXPECT_EQ(AnswerPixelsOf(korean[0], kDark), 0);
  EXPECT_EQ(AnswerPixelsOf(english, kPink), 0);
  EXPECT_GT(AnswerPixelsOf(english, kDark), 200);
}

// A settings file that moves Ctrl and Space to other keys: the answer line
// names those keys, in either story's words; nothing else of the picture
// changes.
TEST_F(StoryLabels, TheExitQuestionNamesTheKeysTheSettingsMovedCtrlAndSpaceTo) {
  for (const char* lang : {"", "--lang en"}) {
    SCOPED_TRACE(lang);
    std::filesystem::remove(configDir / "settings.txt");
    const Frames plain = PlayToB70(lang);
    ASSERT_FALSE(HasFailure());
    const auto unmoved = Snapshot(static_cast<uint64_t>(plain.hallQuestion));
    const auto title = Snapshot(static_cast<uint64_t>(plain.hallTitle));
    std::filesystem::create_directories(configDir);
    std::ofstream(configDir / "settings.txt") << "Ctrl = F\nSpace = Left Shift\n";
    const Frames moved = PlayToB70(lang);
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(moved.hallQuestion, plain.hallQuestion);
    EXPECT_EQ(RowsThatDiffer(title, Snapshot(static_cast<uint64_t>(moved.hallTitle))),
              std::make_pair(-1, -1));
    // The question's line stays; the answer line (rows 240 to 255) changes.
    const auto rows = RowsThatDiffer(unmoved, Snapshot(static_cast<uint64_t>(moved.hallQuestion)));
    EXPECT_GE(rows.first, 239);
    EXPECT_LE(rows.second, kQuestionRows[1]);
    KeepSnapshots(std::string("moved") + (*lang ? "-en" : "-ko"));
  }
}

// No --lang and no language line: the locale tells; --lang and the
// settings file win over it.
TEST_F(StoryLabels, TheLocaleChoosesUnlessTheCommandLineOrTheSettingsDo) {
  struct Case {
    const char* environment;
    const char* args;
    const char* settings;  // null: no settings file
    const char* language;
  } cases[] = {
      {"LANG=en_US.UTF-8", "", nullptr, "en"},
      {"LANG=ko_KR.UTF-8", "", nullptr, "ko"},
      {"LANG=C", "", nullptr, "ko"},
      {"", "", nullptr, "ko"},  // the tests' own C.UTF-8
      {"LC_ALL=ko_KR.UTF-8 LANG=en_US.UTF-8", "", nullptr, "ko"},
      {"LANG=en_US.UTF-8", "--lang ko", nullptr, "ko"},
      {"LANG=en_US.UTF-8", "", "language = ko\n", "ko"},
      {"LANG=ko_KR.UTF-8", "", "language = en\n", "en"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.environment) + " " + c.args);
    std::filesystem::remove(configDir / "settings.txt");
    if (c.settings) {
      std::filesystem::create_directories(configDir);
      std::ofstream(configDir / "settings.txt") << c.settings;
    }
    shellPrefix = std::string(c.environment) + " ";
    ASSERT_EQ(Run(std::string(c.args) + " --max-frames 1", ""), 0) << err;
    const int story = Find("story");
    ASSERT_GE(story, 0);
    EXPECT_EQ(trace[story].Field("language"), c.language);
  }
}

}  // namespace
