// Where the program is in its stream of input polls. Every event pump is a
// poll: the one in each present, and every PumpEvents call (a wait pumps once
// a pass). Polls are counted within a frame, and the count starts again when
// a wait begins and when it ends (a new segment), so that a poll inside a
// wait is named by its pass in that wait, whatever the passes before it took.
#pragma once

#include <compare>
#include <cstdint>

namespace platform {

struct InputPosition {
  uint64_t frame = 0;    // presents so far
  uint32_t segment = 0;  // 0 from the present; one more at each wait's start and end
  uint32_t poll = 0;     // 0 for the present's own poll; 1 for the segment's first pump
  auto operator<=>(const InputPosition&) const = default;
};

}  // namespace platform
