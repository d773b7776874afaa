// Finding a 640 x 480 RGB565 frame on an X screen, scaled and placed as the
// SDL back end shows it, with the bars around it black.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/scenario_xvfb/x_session.h"

namespace scenario {

struct Placement {
  int x = 0, y = 0, scale = 1;  // top-left corner on the screen, whole multiple
};

struct Difference {
  int pixels = 0;   // screen pixels off by more than the widening of 5 and 6 bits allows
  int largest = 0;  // largest channel difference seen
};

// Compares the placed frame with the screenshot, every screen pixel of it.
Difference CompareFrame(const Screenshot& shot, const std::vector<uint16_t>& frame,
                        const Placement& placement);
// Screen pixels outside the placement that are not black.
int LitOutside(const Screenshot& shot, const Placement& placement);

// Takes screenshots until the frame shows at the placement (and, when
// barsBlack, nothing else is lit) or timeoutMs has passed. The last
// difference is left in difference.
bool WaitForFrame(const XSession& session, const std::string& scratchFile,
                  const std::vector<uint16_t>& frame, const Placement& placement, bool barsBlack,
                  int timeoutMs, Difference& difference);

}  // namespace scenario
