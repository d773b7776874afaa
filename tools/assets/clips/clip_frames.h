// The two clips of the opening: how each frame is drawn and what is heard.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "tools/assets/clips/clip_encoder.h"

namespace assets {

// ".\common\logo.act": the makers' logo, 12 s at 640 x 480.
ClipSpec LogoClipSpec();
void DrawLogoFrame(int frameIndex, uint32_t* pixels);
std::vector<int16_t> LogoClipSound(int rate);

// ".\stn001\opening.act": Tarvola at night, the Mainterm Center, Macroframe
// I waking; 30 s at 640 x 360.
ClipSpec OpeningClipSpec();
void DrawOpeningFrame(int frameIndex, uint32_t* pixels);
std::vector<int16_t> OpeningClipSound(int rate);

// Shared by both.
double Smooth(double edge0, double edge1, double x);  // 0..1 smoothstep
// A clip of the given size and length, mono sound at 22050 Hz, the given
// MPEG-4 quantizer.
ClipSpec MakeClipSpec(int width, int height, int framesPerSecond, double seconds, int quantizer);
// Runs draw(cr) on a Cairo context over one frame's pixels (width x height,
// no row padding).
void DrawCairoFrame(uint32_t* pixels, int width, int height,
                    const std::function<void(cairo_t*)>& draw);

}  // namespace assets
