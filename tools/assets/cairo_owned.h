// Owning handles for the Cairo objects the content generator makes, so that
// every pattern, surface and context is destroyed when it goes out of scope
// (the generator runs under LeakSanitizer in the sanitizer build).
#pragma once

#include <cairo.h>

#include <memory>

namespace assets {

struct CairoPatternDestroy {
  void operator()(cairo_pattern_t* pattern) const { cairo_pattern_destroy(pattern); }
};
struct CairoSurfaceDestroy {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct CairoContextDestroy {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

using CairoPattern = std::unique_ptr<cairo_pattern_t, CairoPatternDestroy>;
using CairoSurface = std::unique_ptr<cairo_surface_t, CairoSurfaceDestroy>;
using CairoContext = std::unique_ptr<cairo_t, CairoContextDestroy>;

inline CairoPattern LinearPattern(double x0, double y0, double x1, double y1) {
  return CairoPattern(cairo_pattern_create_linear(x0, y0, x1, y1));
}

inline CairoPattern RadialPattern(double cx0, double cy0, double radius0, double cx1, double cy1,
                                  double radius1) {
  return CairoPattern(cairo_pattern_create_radial(cx0, cy0, radius0, cx1, cy1, radius1));
}

inline CairoSurface ImageSurface(cairo_format_t format, int width, int height) {
  return CairoSurface(cairo_image_surface_create(format, width, height));
}

// A surface over pixels the caller owns; they must outlive it.
inline CairoSurface ImageSurfaceOver(unsigned char* pixels, cairo_format_t format, int width,
                                     int height, int stride) {
  return CairoSurface(cairo_image_surface_create_for_data(pixels, format, width, height, stride));
}

inline CairoContext ContextFor(cairo_surface_t* surface) {
  return CairoContext(cairo_create(surface));
}

}  // namespace assets
