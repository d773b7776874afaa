// A room seen from inside in one-point perspective: a back wall rectangle,
// floor, ceiling and two side walls meeting at the vanishing point. Tells
// which surface a pixel shows and where on it, for surfaces painted per pixel.
#pragma once

#include <algorithm>
#include <cmath>

namespace assets::stage {

enum class RoomSurface { Back, Floor, Ceiling, Left, Right };

struct RoomBox {
  double vanishX, vanishY;
  double backLeft, backTop, backRight, backBottom;
};

struct RoomPoint {
  RoomSurface surface;
  double scale;  // 1 on the back wall, growing towards the viewer
  double u, v;   // position on the surface in back-wall pixels
};

inline RoomPoint LocateInRoom(const RoomBox& room, double x, double y) {
  const double floorScale =
      y > room.vanishY ? (y - room.vanishY) / (room.backBottom - room.vanishY) : 0;
  const double ceilingScale =
      y < room.vanishY ? (room.vanishY - y) / (room.vanishY - room.backTop) : 0;
  const double leftScale =
      x < room.vanishX ? (room.vanishX - x) / (room.vanishX - room.backLeft) : 0;
  const double rightScale =
      x > room.vanishX ? (x - room.vanishX) / (room.backRight - room.vanishX) : 0;
  const double scale = std::max({floorScale, ceilingScale, leftScale, rightScale});
  // u runs along the surface's width (in back-wall pixels), v into the room
  // (depth, 0 at the back wall, 1 where the scale is 2).
  if (scale <= 1) return {RoomSurface::Back, 1, x, y};
  const double depth = 1 - 1 / scale;
  const double alongX = room.vanishX + (x - room.vanishX) / scale;
  const double alongY = room.vanishY + (y - room.vanishY) / scale;
  if (scale == floorScale) return {RoomSurface::Floor, scale, alongX, depth};
  if (scale == ceilingScale) return {RoomSurface::Ceiling, scale, alongX, depth};
  if (scale == leftScale) return {RoomSurface::Left, scale, alongY, depth};
  return {RoomSurface::Right, scale, alongY, depth};
}

// Screen y of the floor at a depth (0 back wall .. towards the viewer).
inline double FloorY(const RoomBox& room, double depth) {
  return room.vanishY + (room.backBottom - room.vanishY) / (1 - depth);
}
// Screen x of a floor point at back-wall x `u` and depth.
inline double FloorX(const RoomBox& room, double u, double depth) {
  return room.vanishX + (u - room.vanishX) / (1 - depth);
}

}  // namespace assets::stage
