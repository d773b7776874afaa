#include "game/content/picture_files.h"

namespace {

// The stage's pictures: loaded by the stage driver (and the elevator ride's
// two by the elevator hall), with the sizes the scenes copy from them.
constexpr PictureFile kFiles[] = {
    {".\\stn101\\lobby1.stg", 640, 480, 0, "scene 1, hotel lobby"},
    {".\\stn101\\lobby2.stg", 640, 480, 0, "scene 2, second lobby room"},
    {".\\stn101\\taxistop.stg", 640, 480, 0, "scene 3, taxi stop"},
    {".\\stn101\\mdb701.stg", 640, 480, 1, "scene 4, elevator hall: left end"},
    {".\\stn101\\mdb702.stg", 640, 480, 1, "scene 4, elevator hall: middle, repeated"},
    {".\\stn101\\mdb703.stg", 640, 480, 1, "scene 4, elevator hall: right end"},
    {".\\stn101\\mdbb01.stg", 640, 480, 0, "scene 6, power passage: left end"},
    {".\\stn101\\mdbb02.stg", 640, 480, 0, "scene 6, power passage: middle, repeated"},
    {".\\stn101\\mdbb03.stg", 640, 480, 0, "scene 6, power passage: right end"},
    {".\\stn101\\mdbb04.stg", 640, 480, 1, "scene 6, power passage: foreground band, wraps"},
    {".\\stn101\\mdbb05.stg", 640, 480, 0, "scene 7, the system's hall"},
    {".\\stn101\\mdbbg.stg", 640, 350, 0, "scene 4, elevator hall: far background, wraps"},
    {".\\stn101\\taxi.stg", 400, 114, 1, "scene 3, the taxi"},
    {".\\stn101\\mdbr01.stg", 640, 480, 0, "scene 5, B70 floor: left end"},
    {".\\stn101\\mdbr02.stg", 640, 480, 0, "scene 5, B70 floor: middle, repeated"},
    {".\\stn101\\mdbr03.stg", 640, 480, 0, "scene 5, B70 floor: right end"},
    {".\\stn101\\mdbr04.stg", 640, 480, 1, "scene 5, B70 floor: foreground band, wraps"},
    {".\\stn101\\pocket1.stg", 20, 4, 1, "scene 2, the wallet on the floor"},
    {".\\stn101\\pocket2.stg", 640, 480, 0, "scene 2, the wallet found (full screen)"},
    // The ride copies the shaft's rows 68 to 393 as a band that wraps.
    {".\\stn101\\eleb.stg", 640, 480, 0, "elevator ride: the shaft, scrolling", 0, 0,
     "rows 68-393, wrapping"},
    {".\\stn101\\ele.stg", 600, 470, 1, "elevator ride: the cabin"},
};

// Pictures the scrolling scenes draw side by side: each level's pieces as
// scrollX shows them (left end | middle, middle | middle, middle | right end),
// the wrapping layers (far background, foregrounds) and the elevator shaft.
constexpr PictureSeam kSeams[] = {
    {".\\stn101\\mdb701.stg", ".\\stn101\\mdb702.stg", false},
    {".\\stn101\\mdb702.stg", ".\\stn101\\mdb702.stg", false},
    {".\\stn101\\mdb702.stg", ".\\stn101\\mdb703.stg", false},
    {".\\stn101\\mdbbg.stg", ".\\stn101\\mdbbg.stg", false},
    {".\\stn101\\mdbr01.stg", ".\\stn101\\mdbr02.stg", false},
    {".\\stn101\\mdbr02.stg", ".\\stn101\\mdbr02.stg", false},
    {".\\stn101\\mdbr02.stg", ".\\stn101\\mdbr03.stg", false},
    {".\\stn101\\mdbr04.stg", ".\\stn101\\mdbr04.stg", false},
    {".\\stn101\\mdbb01.stg", ".\\stn101\\mdbb02.stg", false},
    {".\\stn101\\mdbb02.stg", ".\\stn101\\mdbb02.stg", false},
    {".\\stn101\\mdbb02.stg", ".\\stn101\\mdbb03.stg", false},
    {".\\stn101\\mdbb04.stg", ".\\stn101\\mdbb04.stg", false},
    {".\\stn101\\eleb.stg", ".\\stn101\\eleb.stg", true},
};

}  // namespace

std::span<const PictureFile> StagePictureFiles() { return kFiles; }
std::span<const PictureSeam> StagePictureSeams() { return kSeams; }
