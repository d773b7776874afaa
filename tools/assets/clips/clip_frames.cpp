/*
 * Gives both clips an easing curve, a filled-in clip description and a Cairo context laid straight
 * over the caller's pixels, so that a drawn frame needs no copying back.
 */
#include "tools/assets/clips/clip_frames.h"

#include "tools/assets/cairo_owned.h"

namespace assets {

double Smooth(double edge0, double edge1, double x) {
  // These two tests also keep equal edges from dividing by zero.
  if (x <= edge0) return 0;
  if (x >= edge1) return 1;
  const double u = (x - edge0) / (edge1 - edge0);
  return u * u * (3 - 2 * u);
}

ClipSpec MakeClipSpec(int width, int height, int framesPerSecond, double seconds, int quantizer) {
  ClipSpec spec;
  spec.width = width;
  spec.height = height;
  spec.framesPerSecond = framesPerSecond;
  // The cast drops a part frame: 0.99 s at 15 frames per second gives 14.
  spec.frameCount = static_cast<int>(seconds * framesPerSecond);
  spec.soundRate = 22050;
  spec.quantizer = quantizer;
  return spec;
}

void DrawCairoFrame(uint32_t* pixels, int width, int height,
                    const std::function<void(cairo_t*)>& draw) {
  CairoSurface surface = ImageSurfaceOver(reinterpret_cast<unsigned char*>(pixels),
                                          CAIRO_FORMAT_ARGB32, width, height, width * 4);
  CairoContext cr = ContextFor(surface.get());
  draw(cr.get());
}

}  // namespace assets
