// Scenery of the scrolling levels: a pair of near pictures chosen by `scrollX`
// and an extra layer that wraps around at its own scroll.
#include "game/stage/combat.h"
#include "game/stage/game_state.h"
#include "game/stage/stage_common.h"

namespace {

// One less than four pages of 640, so the page in DrawNearScenery is at most 3.
constexpr int32_t kScrollMax = 2559;
constexpr int32_t kScreenWidth = 640;
constexpr int32_t kScreenHeight = 480;

int Copy(int x, int y, const SurfaceHandle& source, const Rect& rect, bool keyed) {
  return keyed ? CopyToBackKeyed(x, y, source, rect) : CopyToBack(x, y, source, rect);
}

}  // namespace

void ClampScroll() {
  if (gameState.scrollX < 0) gameState.scrollX = 0;
  if (gameState.scrollX > kScrollMax) gameState.scrollX = kScrollMax;
  // Wrapping drops the overshoot: 644 becomes 0 and -4 becomes 640. Both values show the same
  // picture, one whole unshifted copy of the layer.
  if (combat.layerScroll > kScreenWidth) combat.layerScroll = 0;
  if (combat.layerScroll < 0) combat.layerScroll = kScreenWidth;
}

void DrawNearScenery(const SurfaceHandle& leftEnd, const SurfaceHandle& middle,
                     const SurfaceHandle& rightEnd, bool keyed) {
  // scrollX 1500 gives page 2 and offset 220: the first picture fills x 0..419 from its column
  // 220, and the second's first 220 columns follow at x 420.
  const int32_t page = gameState.scrollX / kScreenWidth;
  const int32_t offset = gameState.scrollX % kScreenWidth;
  const SurfaceHandle& first = page == 0 ? leftEnd : middle;
  const SurfaceHandle& second = page == 3 ? rightEnd : middle;
  Copy(0, 0, first, Rect{offset, 0, kScreenWidth, kScreenHeight}, keyed);
  Copy(kScreenWidth - offset, 0, second, Rect{0, 0, offset, kScreenHeight}, keyed);
}

void DrawLayerStrip(const SurfaceHandle& layer, int32_t height, int32_t y, bool keyed) {
  // At 200 the layer's columns from 200 on fill x 0..439, and its columns 0..199 follow at x 440.
  const int32_t l = combat.layerScroll;
  Copy(0, y, layer, Rect{l, 0, kScreenWidth, height}, keyed);
  Copy(kScreenWidth - l, y, layer, Rect{0, 0, l, height}, keyed);
}
