// The two clips of the opening: how each frame is drawn and what is heard.
#pragma once

#include <cstdint>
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

}  // namespace assets
