// Loading the two font files: each judged on its own, short files without a box.
#include "engine/text/fonts.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/content_path.h"
#include "engine/platform/messages.h"
#include "tests/text/font_reset_fixture.h"

namespace {

using FontsTest = testing_support::FontResetTest;

// Byte i is seed + 7 * i, cut to eight bits: with seed 3 the bytes run 3, 10, 17 and so on.
// Neighbouring bytes always differ, and the sequence starts again after 256 bytes.
std::vector<uint8_t> Pattern(size_t size, uint8_t seed) {
  std::vector<uint8_t> bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(seed + i * 7);
  return bytes;
}

TEST_F(FontsTest, BothFilesMissingGiveTwoBoxesInOrderAndAQuit) {
  // The content folder is the test's own temp folder, into which no font has been written, so both
  // relative names lead to nothing.
  platform::SetContentDir(TempDir());
  LoadFonts(window, ".\\fonts\\fnt0000.fnt", ".\\fonts\\fnt0001.fnt");
  ASSERT_EQ(Boxes().size(), 2u);
  // The whole text of each box is compared, title and message parted by a bar. The wording is
  // therefore pinned letter for letter, and the path has to appear as it was passed in,
  // backslashes included. The composed font is reported before the half-width one.
  EXPECT_EQ(Boxes()[0],
            "VIREO Engine Library ERROR!|Hangul font loading faied : .\\fonts\\fnt0000.fnt");
  EXPECT_EQ(Boxes()[1],
            "VIREO Engine Library ERROR!|Hangul font loading faied : .\\fonts\\fnt0001.fnt");
  EXPECT_TRUE(platform::QuitPosted());
  // ASSERT rather than EXPECT: the first byte that is not zero ends the test instead of reporting
  // thousands of failures.
  for (uint8_t b : fonts.HalfWidthGlyphs) ASSERT_EQ(b, 0);
}

TEST_F(FontsTest, AMissingFirstFileDoesNotStopTheSecond) {
  const auto half = Pattern(kHalfWidthFontBytes, 3);
  const std::string halfPath = WriteTempFile("half.fnt", half);
  LoadFonts(window, TempDir() + "/none.fnt", halfPath);
  // One missing font is enough to post the quit, yet the other is still loaded in full: the single
  // box names the first file, and the half-width glyphs match their file byte for byte.
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_NE(Boxes()[0].find("none.fnt"), std::string::npos);
  EXPECT_TRUE(platform::QuitPosted());
  EXPECT_EQ(
      std::vector<uint8_t>(fonts.HalfWidthGlyphs, fonts.HalfWidthGlyphs + kHalfWidthFontBytes),
      half);
}

TEST_F(FontsTest, TheComposedFileFillsTheThreeSetsInOrderAndIgnoresExtraBytes) {
  auto composed = Pattern(kComposedFontBytes + 100, 11);
  const std::string path = WriteTempFile("c.fnt", composed);
  LoadFonts(window, path, WriteTempFile("h.fnt", Pattern(kHalfWidthFontBytes, 0)));
  EXPECT_TRUE(Boxes().empty());
  EXPECT_FALSE(platform::QuitPosted());
  // The composed file has no header: initials start at byte 0, vowels at kInitialGlyphBytes, and
  // the last final ends at kComposedFontBytes - 1. The 100 bytes added to the file lie beyond that
  // and must cause neither a box nor a quit.
  EXPECT_EQ(fonts.InitialGlyphs[0], composed[0]);
  EXPECT_EQ(fonts.MedialGlyphs[0], composed[kInitialGlyphBytes]);
  EXPECT_EQ(fonts.FinalGlyphs[kFinalGlyphBytes - 1], composed[kComposedFontBytes - 1]);
}

TEST_F(FontsTest, ShortFilesLeaveTheRestEmptyWithoutABoxAndAreNamedInTheLog) {
  const auto shortHalf = Pattern(1000, 5);      // glyphs 0 to 61 and part of 62
  const auto shortComposed = Pattern(6000, 9);  // initials and part of the vowels
  // The capture has to begin before LoadFonts, since the shortness is reported on stderr and
  // nowhere else that the test can see.
  testing::internal::CaptureStderr();
  const std::string composedPath = WriteTempFile("c.fnt", shortComposed);
  const std::string halfPath = WriteTempFile("h.fnt", shortHalf);
  LoadFonts(window, composedPath, halfPath);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("the font " + composedPath + " is shorter than a font (6000 of " +
                      std::to_string(kComposedFontBytes) + " bytes)\n"),
            std::string::npos)
      << said;
  EXPECT_NE(said.find("the font " + halfPath + " is shorter than a font (1000 of " +
                      std::to_string(kHalfWidthFontBytes) + " bytes)\n"),
            std::string::npos)
      << said;
  EXPECT_TRUE(Boxes().empty());
  EXPECT_FALSE(platform::QuitPosted());
  // Byte 999 is the last one in the file and byte 1000 the first it lacks. At 16 bytes a glyph,
  // glyph 62 starts at byte 992, so it keeps eight rows and loses eight. The zeros after it rely
  // on the fixture having emptied the fonts.
  EXPECT_EQ(fonts.HalfWidthGlyphs[999], shortHalf[999]);
  for (int i = 1000; i < kHalfWidthFontBytes; ++i) ASSERT_EQ(fonts.HalfWidthGlyphs[i], 0) << i;
  EXPECT_EQ(fonts.InitialGlyphs[kInitialGlyphBytes - 1], shortComposed[kInitialGlyphBytes - 1]);
  // A part the file cannot fill whole is read as far as it goes; later parts stay empty.
  EXPECT_EQ(fonts.MedialGlyphs[6000 - kInitialGlyphBytes - 1], shortComposed[5999]);
  for (uint8_t b : fonts.FinalGlyphs) ASSERT_EQ(b, 0);
}

TEST_F(FontsTest, AFolderInPlaceOfAFontLoadsNothingWithoutABoxAndIsNamedInTheLog) {
  const std::string folder = TempDir() + "/folder.fnt";
  std::filesystem::create_directories(folder);
  const std::string half = WriteTempFile("h.fnt", Pattern(kHalfWidthFontBytes, 5));
  testing::internal::CaptureStderr();
  LoadFonts(window, folder, half);
  const std::string said = testing::internal::GetCapturedStderr();
  // Matching the end of the log also shows that the good half-width font, passed second, adds no
  // line after this one.
  EXPECT_TRUE(said.ends_with("the font " + folder + " is a folder, not a file\n")) << said;
  EXPECT_TRUE(Boxes().empty());
  for (uint8_t b : fonts.InitialGlyphs) ASSERT_EQ(b, 0);
}

TEST_F(FontsTest, TheGeneratedFontsHaveTheirLayout) {
  const std::string dir = std::string(TARVOLA_DATA_DIR) + "/fonts/";
  if (!std::filesystem::exists(dir + "fnt0000.fnt")) GTEST_SKIP() << "content not built";
  // 11520 bytes are 360 cells of 32 bytes for all the jamo sets together; 4096 bytes are 256
  // half-width glyphs of 16 bytes, one for each byte value.
  EXPECT_EQ(std::filesystem::file_size(dir + "fnt0000.fnt"), 11520u);
  EXPECT_EQ(std::filesystem::file_size(dir + "fnt0001.fnt"), 4096u);
  LoadFonts(window, dir + "fnt0000.fnt", dir + "fnt0001.fnt");
  EXPECT_TRUE(Boxes().empty());
  // Index 0 of every set is never drawn and stays empty; real jamo have ink.
  for (int s = 0; s < kInitialSets; ++s) {
    // Counts the bytes of glyph 1 that have ink, not its pixels; one such byte in each set is
    // enough.
    int ink = 0;
    for (int k = 0; k < 32; ++k) {
      EXPECT_EQ(fonts.InitialGlyphs[InitialGlyphOffset(s, 0) + k], 0);
      ink += fonts.InitialGlyphs[InitialGlyphOffset(s, 1) + k] != 0;
    }
    EXPECT_GT(ink, 0) << "set " << s;
  }
  int letterInk = 0, lineFeedInk = 0;
  for (int r = 0; r < 16; ++r) {
    letterInk += fonts.HalfWidthGlyphs['A' * 16 + r] != 0;
    lineFeedInk += fonts.HalfWidthGlyphs['\n' * 16 + r] != 0;
  }
  EXPECT_GT(letterInk, 4);
  // DrawString draws a line feed as an ordinary cell, so its glyph has to be blank or a mark would
  // show in the text.
  EXPECT_EQ(lineFeedInk, 0);
}

}  // namespace
