// Where the enemy sheets hold each picture (left, top, right, bottom; right
// and bottom exclusive). Both sheets share this layout.
#pragma once

namespace assets::enemy {

struct Box {
  int left, top, right, bottom;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

inline constexpr int kSheetWidth = 640, kSheetHeight = 480;

inline constexpr Box kGunman[3] = {{0, 0, 59, 110}, {60, 0, 119, 110}, {120, 0, 179, 110}};
inline constexpr Box kRunner[4] = {
    {0, 130, 29, 160}, {30, 130, 59, 160}, {60, 130, 89, 160}, {90, 130, 119, 160}};
inline constexpr Box kGrabberMoving{0, 180, 39, 200};
inline constexpr Box kGrabberHolding{40, 180, 90, 230};
// Overlaps the grabber's moving picture: the game takes the spark only from
// sheet 2 and the grabber only from sheet 1, so each sheet holds one of them.
inline constexpr Box kHitSpark{0, 180, 39, 210};
inline constexpr Box kExplosion[5] = {{180, 0, 259, 77},
                                      {260, 0, 340, 77},
                                      {341, 0, 421, 77},
                                      {422, 0, 502, 77},
                                      {503, 0, 584, 77}};
inline constexpr Box kGameOver[4] = {
    {0, 240, 280, 289}, {0, 290, 280, 339}, {0, 340, 280, 389}, {0, 390, 280, 439}};
inline constexpr Box kSystem{400, 140, 595, 453};

// Gunman muzzles (picture 0, 1, 2) facing right: where his shot lines start
// (x + 48, + 52, + 50) and the row above the three rows each line fills
// (y 325, 345, 365 with the gunman drawn at y 300).
inline constexpr double kGunmanMuzzleX[3] = {48, 52, 50};
inline constexpr double kGunmanMuzzleY[3] = {27.5, 47.5, 67.5};

}  // namespace assets::enemy
