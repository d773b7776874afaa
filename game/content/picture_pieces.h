// The rectangles the screens copy out of pictures that hold more than one
// thing, and the hero's frame cells: the screens draw with these, and the
// modders' file list prints them, so the two cannot part.
#pragma once

#include <span>

struct PicturePiece {
  const char* file;  // as the game opens it
  const char* what;
  int left, top, right, bottom;  // right and bottom exclusive
};

inline constexpr PicturePiece kTitleLogo{".\\stn001\\title.stg", "logo", 0, 0, 550, 150};
inline constexpr PicturePiece kTitlePrompt{".\\stn001\\title.stg", "prompt", 0, 160, 500, 250};
inline constexpr PicturePiece kSwitchOff{".\\stn001\\submenu6.stg", "switch off", 0, 0, 300, 50};
inline constexpr PicturePiece kSwitchOn{".\\stn001\\submenu6.stg", "switch on", 0, 49, 300, 150};
inline constexpr PicturePiece kSliderKnob{".\\stn001\\submenu7.stg", "slider knob", 0, 0, 50, 50};
inline constexpr PicturePiece kTalkFrame{
    ".\\common\\talkbox.stg", "talk box frame", 0, 0, 520, 120};
inline constexpr PicturePiece kHeroPortrait{
    ".\\common\\talkbox.stg", "hero's portrait", 1, 381, 98, 479};
inline constexpr PicturePiece kCompanionPortrait{
    ".\\common\\talkbox.stg", "companion's portrait", 101, 381, 198, 479};
inline constexpr PicturePiece kCompanionFigure{
    ".\\common\\talkbox.stg", "companion in the lobby", 580, 0, 640, 140};
inline constexpr PicturePiece kWallet{".\\stn101\\pocket1.stg", "wallet", 0, 0, 20, 4};
inline constexpr PicturePiece kSystemMachine{
    ".\\stn101\\enemy1.stg", "the system", 400, 140, 595, 453};
// The system's fight copies the same rectangle of the other sheet once the
// machine is destroyed.
inline constexpr PicturePiece kSystemDestroyed{".\\stn101\\enemy2.stg", "the system destroyed",
                                               kSystemMachine.left,     kSystemMachine.top,
                                               kSystemMachine.right,    kSystemMachine.bottom};

// The hero's pose sheets: two rows of eight cells, a frame each.
inline constexpr int kHeroCellWidth = 80;
inline constexpr int kHeroCellHeight = 140;
inline constexpr int kHeroCellsPerRow = 8;

// The piece as the screens' rectangle type.
template <typename RectType>
constexpr RectType PieceRect(const PicturePiece& piece) {
  return RectType{piece.left, piece.top, piece.right, piece.bottom};
}

// Every piece above, for the file list.
std::span<const PicturePiece> PicturePieces();
