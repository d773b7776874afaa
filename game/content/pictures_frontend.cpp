#include "game/content/picture_files.h"

namespace {

// The front end's pictures: the wait image, the opening, title and menus,
// the talk box (with the portraits and the companion figure) and the ending.
constexpr PictureFile kFiles[] = {
    {".\\common\\waitmsg.stg", 640, 480, 0},
    {".\\stn001\\prologue.stg", 640, 480, 0},
    {".\\stn001\\titlebg1.stg", 640, 480, 0},
    {".\\stn001\\title.stg", 550, 250, 1},  // logo (0, 0)-(550, 150), prompt (0, 160)-(500, 250)
    {".\\stn001\\topmenu1.stg", 640, 480, 0},
    {".\\stn001\\topmenu2.stg", 640, 480, 0},
    {".\\stn001\\topmenu3.stg", 640, 480, 0},
    {".\\stn001\\submenu1.stg", 640, 480, 0},
    {".\\stn001\\submenu2.stg", 640, 480, 0},
    {".\\stn001\\submenu3.stg", 640, 480, 0},
    {".\\stn001\\submenu4.stg", 640, 480, 0},
    {".\\stn001\\submenu5.stg", 640, 480, 0},
    {".\\stn001\\submenu6.stg", 300, 150, 1},  // switch off (0, 0)-(300, 50), on (0, 49)-(300, 150)
    {".\\stn001\\submenu7.stg", 50, 50, 1},    // the slider knob
    {".\\common\\talkbox.stg", 640, 480, 1},
    {".\\stn101\\end.stg", 640, 480, 1},
};

// The title band scrolls and wraps: its column 639 meets its column 0.
constexpr PictureSeam kSeams[] = {
    {".\\stn001\\titlebg1.stg", ".\\stn001\\titlebg1.stg", false},
};

}  // namespace

std::span<const PictureFile> FrontendPictureFiles() { return kFiles; }
std::span<const PictureSeam> FrontendPictureSeams() { return kSeams; }
