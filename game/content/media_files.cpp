/*
 * Holds a constant table of the game's sound, clip and font files and hands it out as a read-only
 * view, so callers share one copy and nothing is built at run time.
 */
#include "game/content/media_files.h"

#include "engine/text/fonts.h"

namespace {

constexpr MediaFile kFiles[] = {
    {"FLIGHT.WAV", MediaKind::kEffect, "start-up sound, looped for the whole run"},
    {".\\common\\cursormv.snd", MediaKind::kEffect, "leaving the title, a menu choice taken"},
    {".\\common\\selected.snd", MediaKind::kEffect, "the menu cursor moving"},
    {".\\common\\warning.snd", MediaKind::kEffect, "volume test in the options; alarm, scenes 5-7"},
    {".\\stn101\\taxi.sfx", MediaKind::kEffect, "scene 3, the taxi"},
    {".\\stn101\\ele.sfx", MediaKind::kEffect, "scenes 4-6, the elevator"},
    {".\\common\\shot.sfx", MediaKind::kEffect, "shots, scenes 4-7"},
    {".\\common\\bomb.sfx", MediaKind::kEffect, "hits and explosions, scenes 4-7"},
    {".\\stn001\\title.bgm", MediaKind::kMusic, "title screen"},
    {".\\stn101\\bgm01.bgm", MediaKind::kMusic, "scenes 1-3 (hotel, taxi stop)"},
    {".\\stn101\\bgm02.bgm", MediaKind::kMusic, "scenes 4-7 (combat)"},
    {".\\stn101\\ending.bgm", MediaKind::kMusic, "the ending"},
    {".\\common\\logo.act", MediaKind::kClip, "logo clip, full screen 640 x 480"},
    {".\\stn001\\prologue.bgm", MediaKind::kClip, "prologue music (played as a clip, sound only)"},
    {".\\stn001\\opening.act", MediaKind::kClip, "opening clip, the band 640 x 360 at y 60"},
    {".\\fonts\\fnt0000.fnt", MediaKind::kFont, "Korean text: jamo glyph sets", kComposedFontBytes},
    {".\\fonts\\fnt0001.fnt", MediaKind::kFont, "Latin text: 256 half-width glyphs",
     kHalfWidthFontBytes},
};

}  // namespace

// The span points into static storage and takes its length from the array, so a new row needs no
// count changed.
std::span<const MediaFile> MediaFiles() { return kFiles; }
