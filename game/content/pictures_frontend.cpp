#include "game/content/picture_files.h"

namespace {

// The front end's pictures: the wait image, the opening, title and menus,
// the talk box (with the portraits and the companion figure) and the ending.
constexpr PictureFile kFiles[] = {
    {".\\common\\waitmsg.stg", 640, 480, 0, "the wait notice (start-up)"},
    {".\\stn001\\prologue.stg", 640, 480, 0, "behind the prologue's text"},
    {".\\stn001\\titlebg1.stg", 640, 480, 0, "title: the band, scrolling left", 0, 0, "rows 5-474"},
    {".\\stn001\\title.stg", 550, 250, 1, "title: logo and blinking prompt"},
    {".\\stn001\\topmenu1.stg", 640, 480, 0, "top menu, first item chosen"},
    {".\\stn001\\topmenu2.stg", 640, 480, 0, "top menu, second item chosen"},
    {".\\stn001\\topmenu3.stg", 640, 480, 0, "top menu, third item chosen"},
    {".\\stn001\\submenu1.stg", 640, 480, 0, "options page, item 1 chosen"},
    {".\\stn001\\submenu2.stg", 640, 480, 0, "options page, item 2 chosen"},
    {".\\stn001\\submenu3.stg", 640, 480, 0, "options page, item 3 chosen"},
    {".\\stn001\\submenu4.stg", 640, 480, 0, "options page, item 4 chosen"},
    {".\\stn001\\submenu5.stg", 640, 480, 0, "options page, item 5 chosen"},
    {".\\stn001\\submenu6.stg", 300, 150, 1, "options page: the joystick switch"},
    {".\\stn001\\submenu7.stg", 50, 50, 1, "options page: the volume and speed knob"},
    {".\\common\\talkbox.stg", 640, 480, 1, "talk box, portraits, the companion (scenes)"},
    {".\\stn101\\end.stg", 640, 480, 1, "the ending"},
};

// The title band scrolls and wraps: its column 639 meets its column 0.
constexpr PictureSeam kSeams[] = {
    {".\\stn001\\titlebg1.stg", ".\\stn001\\titlebg1.stg", false},
};

}  // namespace

std::span<const PictureFile> FrontendPictureFiles() { return kFiles; }
std::span<const PictureSeam> FrontendPictureSeams() { return kSeams; }
