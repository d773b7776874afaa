// The hero and enemy sheets as the game reads them: figures stand on the
// floor row their poses are drawn from, muzzles sit where the shot lines
// start, left-facing frames mirror right-facing ones, and no picture spills
// out of its rectangle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/content_path.h"
#include "tools/zgf/zgf_writer.h"

namespace {

struct Rect {
  int left, top, right, bottom;
};

zgf::Picture Load(const char* name) {
  platform::SetContentDir(TARVOLA_DATA_DIR);
  zgf::Picture picture;
  std::string error;
  EXPECT_TRUE(zgf::Read(platform::ContentPath(name), picture, error)) << name << ": " << error;
  return picture;
}

bool Inked(const zgf::Picture& p, int x, int y) { return p.pixels[y * p.width + x] != 0; }

Rect Cell(int frame) { return {80 * (frame % 8), 140 * (frame / 8), 80 * (frame % 8) + 80, 140 * (frame / 8) + 140}; }

// The lowest inked row of a rectangle, relative to its top (-1: empty).
int LowestInk(const zgf::Picture& p, const Rect& r) {
  for (int y = r.bottom - 1; y >= r.top; --y)
    for (int x = r.left; x < r.right; ++x)
      if (Inked(p, x, y)) return y - r.top;
  return -1;
}

TEST(HeroSheets, FiguresStandOnTheFloorRowOfTheirPose) {
  // Walking, running and firing stand on row 135; standing and crouching
  // (drawn 3 pixels higher by the game) on row 138, so all meet the floor.
  struct Case {
    const char* sheet;
    int floorRow;
    bool airborne;  // a running stride has frames with both feet off the floor
  };
  const Case cases[] = {{".\\common\\mana01.stg", 135, false}, {".\\common\\mana02.stg", 135, false},
                        {".\\common\\mana03.stg", 135, true},  {".\\common\\mana04.stg", 135, true},
                        {".\\common\\mana05.stg", 138, false}, {".\\common\\mana06.stg", 138, false},
                        {".\\common\\mana07.stg", 135, false}};
  for (const Case& c : cases) {
    const zgf::Picture sheet = Load(c.sheet);
    ASSERT_EQ(sheet.width, 640);
    ASSERT_EQ(sheet.height, 280);
    for (int frame = 0; frame < 16; ++frame) {
      SCOPED_TRACE(std::string(c.sheet) + " frame " + std::to_string(frame));
      const int lowest = LowestInk(sheet, Cell(frame));
      ASSERT_GE(lowest, 0) << "empty cell";
      EXPECT_LE(lowest, c.floorRow + 1);
      if (!c.airborne) {
        EXPECT_GE(lowest, c.floorRow - 1);
      }
    }
  }
}

TEST(HeroSheets, FiguresAreAboutAsTallAsTheCellAllows) {
  const zgf::Picture walk = Load(".\\common\\mana01.stg");
  for (int frame = 0; frame < 15; ++frame) {
    const Rect r = Cell(frame);
    int top = -1;
    for (int y = r.top; y < r.bottom && top < 0; ++y)
      for (int x = r.left; x < r.right; ++x)
        if (Inked(walk, x, y)) top = y - r.top;
    const int height = LowestInk(walk, r) - top + 1;
    EXPECT_GE(height, 115) << "frame " << frame;
    EXPECT_LE(height, 132) << "frame " << frame;
  }
}

TEST(HeroSheets, LeftFacingFramesMirrorRightFacingOnes) {
  struct Pair {
    const char* right;
    const char* left;
    int rightFrame, leftFrame;
  };
  std::vector<Pair> pairs;
  for (int f = 0; f < 15; ++f) {
    pairs.push_back({".\\common\\mana01.stg", ".\\common\\mana02.stg", f, f});
    pairs.push_back({".\\common\\mana03.stg", ".\\common\\mana04.stg", f, f});
  }
  pairs.push_back({".\\common\\mana05.stg", ".\\common\\mana05.stg", 0, 1});
  pairs.push_back({".\\common\\mana05.stg", ".\\common\\mana05.stg", 2, 3});
  pairs.push_back({".\\common\\mana07.stg", ".\\common\\mana07.stg", 0, 1});
  pairs.push_back({".\\common\\mana07.stg", ".\\common\\mana07.stg", 2, 3});
  for (const Pair& pair : pairs) {
    SCOPED_TRACE(std::string(pair.right) + " " + std::to_string(pair.rightFrame));
    const zgf::Picture a = Load(pair.right), b = Load(pair.left);
    const Rect ra = Cell(pair.rightFrame), rb = Cell(pair.leftFrame);
    int inked = 0, mismatched = 0;
    for (int y = 0; y < 140; ++y) {
      for (int x = 0; x < 80; ++x) {
        const bool ia = Inked(a, ra.left + x, ra.top + y), ib = Inked(b, rb.left + 79 - x, rb.top + y);
        inked += ia;
        mismatched += ia != ib;
      }
    }
    // Anti-aliased edges may round either way; the silhouettes must agree.
    ASSERT_GT(inked, 1000);
    EXPECT_LT(mismatched, inked / 50);
  }
}

TEST(HeroSheets, MuzzlesSitWhereTheShotLinesStart) {
  // Standing: the line starts at heroX + 78 (right) or + 1 (left) and fills
  // rows heroY + 19 to + 21; crouching at + 80 or - 1, rows + 69 to + 71.
  // The pistol must reach the line's first pixel without covering it.
  const zgf::Picture fire = Load(".\\common\\mana07.stg");
  struct Case {
    int frame;
    int gunX;         // last pistol column before the line
    int lineX;        // first column of the line inside the cell (-1: outside)
    int row;
  };
  const Case cases[] = {{0, 77, 78, 20}, {1, 2, 1, 20}, {2, 79, -1, 70}, {3, 0, -1, 70}};
  for (const Case& c : cases) {
    SCOPED_TRACE("frame " + std::to_string(c.frame));
    const Rect r = Cell(c.frame);
    for (int row = c.row - 1; row <= c.row + 1; ++row)
      EXPECT_TRUE(Inked(fire, r.left + c.gunX, r.top + row)) << "row " << row;
    if (c.lineX >= 0) {
      EXPECT_FALSE(Inked(fire, r.left + c.lineX, r.top + c.row));
    }
  }
}

// The enemy sheets' layout, as the stage reads it.
const Rect kGunman[] = {{0, 0, 59, 110}, {60, 0, 119, 110}, {120, 0, 179, 110}};
const Rect kRunner[] = {{0, 130, 29, 160}, {30, 130, 59, 160}, {60, 130, 89, 160}, {90, 130, 119, 160}};
const Rect kGrabberMoving{0, 180, 39, 200}, kGrabberHolding{40, 180, 90, 230}, kSpark{0, 180, 39, 210};
const Rect kExplosion[] = {{180, 0, 259, 77}, {260, 0, 340, 77}, {341, 0, 421, 77}, {422, 0, 502, 77}, {503, 0, 584, 77}};
const Rect kGameOver[] = {{0, 240, 280, 289}, {0, 290, 280, 339}, {0, 340, 280, 389}, {0, 390, 280, 439}};
const Rect kSystem{400, 140, 595, 453};

int InkCount(const zgf::Picture& p, const Rect& r) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) n += Inked(p, x, y);
  return n;
}

bool Inside(const Rect& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

TEST(EnemySheets, EveryPictureIsInkedAndNothingSpillsOutOfItsRectangle) {
  for (int sheetIndex = 1; sheetIndex <= 2; ++sheetIndex) {
    SCOPED_TRACE("enemy" + std::to_string(sheetIndex));
    const zgf::Picture sheet = Load(sheetIndex == 1 ? ".\\stn101\\enemy1.stg" : ".\\stn101\\enemy2.stg");
    ASSERT_EQ(sheet.width, 640);
    ASSERT_EQ(sheet.height, 480);
    std::vector<Rect> used(std::begin(kGunman), std::end(kGunman));
    used.insert(used.end(), std::begin(kRunner), std::end(kRunner));
    used.insert(used.end(), std::begin(kExplosion), std::end(kExplosion));
    used.insert(used.end(), std::begin(kGameOver), std::end(kGameOver));
    used.push_back(kGrabberHolding);
    used.push_back(kSystem);
    // The grabber crawls on sheet 1; the spark, which shares its corner of
    // the layout, flashes on sheet 2.
    used.push_back(sheetIndex == 1 ? kGrabberMoving : kSpark);
    for (const Rect& r : used) EXPECT_GT(InkCount(sheet, r), 20) << r.left << "," << r.top;
    int stray = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) {
        if (!Inked(sheet, x, y)) continue;
        bool inside = false;
        for (const Rect& r : used) inside = inside || Inside(r, x, y);
        stray += !inside;
      }
    EXPECT_EQ(stray, 0);
  }
}

TEST(EnemySheets, SparkIsCentredWhereTheShotEnds) {
  // Drawn at (end - 10, line y - 10): the line's end is at (10, 11..13).
  const zgf::Picture sheet = Load(".\\stn101\\enemy2.stg");
  EXPECT_TRUE(Inked(sheet, kSpark.left + 10, kSpark.top + 12));
  EXPECT_FALSE(Inked(sheet, kSpark.left + 36, kSpark.top + 27));
}

TEST(EnemySheets, GunmenHoldTheirRiflesWhereTheirShotsStart) {
  // Lines start at x + 48 / 52 / 50 (facing right, sheet 1) or x + 12 / 8 /
  // 10 (facing left, sheet 2), filling rows 26..28, 46..48, 66..68.
  const zgf::Picture right = Load(".\\stn101\\enemy1.stg"), left = Load(".\\stn101\\enemy2.stg");
  const int rightStart[] = {48, 52, 50}, leftStart[] = {12, 8, 10}, row[] = {27, 47, 67};
  for (int picture = 0; picture < 3; ++picture) {
    SCOPED_TRACE("picture " + std::to_string(picture));
    const Rect r = kGunman[picture];
    EXPECT_TRUE(Inked(right, r.left + rightStart[picture] - 1, r.top + row[picture]));
    EXPECT_FALSE(Inked(right, r.left + rightStart[picture] + 1, r.top + row[picture]));
    EXPECT_TRUE(Inked(left, r.left + leftStart[picture] - 1, r.top + row[picture]));
    EXPECT_FALSE(Inked(left, r.left + leftStart[picture] - 4, r.top + row[picture]));
  }
}

TEST(EnemySheets, StandingFiguresStandOnTheirRectanglesBottom) {
  const zgf::Picture sheet = Load(".\\stn101\\enemy1.stg");
  auto lowest = [&](const Rect& r) {
    for (int y = r.bottom - 1; y >= r.top; --y)
      for (int x = r.left; x < r.right; ++x)
        if (Inked(sheet, x, y)) return y;
    return -1;
  };
  for (const Rect& r : kGunman) EXPECT_GE(lowest(r), r.bottom - 2);
  for (const Rect& r : kRunner) EXPECT_GE(lowest(r), r.bottom - 2);
  EXPECT_GE(lowest(kSystem), kSystem.bottom - 2);
}

}  // namespace
