// Which neighbour lies in a direction on the map, for the keyboard's cursor.

#include <cmath>

#include "game/board/board.h"

#include "runtime/forbidden.h"

namespace kavlor {

namespace {

struct Centre {
  double x, y;
};

Centre CentreOf(const CountryRecord& c) {
  return {c.mapLeft + c.mapWidth / 2.0, c.mapTop + c.mapHeight / 2.0};
}

}  // namespace

// From the centre of the country's map rectangle to each neighbour's: of the
// neighbours ahead (less than 90 degrees off the heading) the one whose
// bearing is nearest the heading, the nearer one of two at the same bearing.
// Rectangles rather than label points: a label stands where its count fits,
// often at the country's edge. The world goes round east to west, so a
// neighbour more than half the map away lies the other way round (across the
// map's edge), as the players see it.
Int16 Board::NeighbourToward(Int16 country, Heading heading) const {
  if (country < 1 || country > kCountries) return 0;
  const auto& world = war_.State().world;
  const double mapWidth = p_.map.ScaleWidth();
  const Centre from = CentreOf(world[country]);
  const double ahead[2] = {heading == Heading::Left    ? -1.0
                           : heading == Heading::Right ? 1.0
                                                       : 0.0,
                           heading == Heading::Up     ? -1.0
                           : heading == Heading::Down ? 1.0
                                                      : 0.0};
  Int16 best = 0;
  double bestAngle = 0, bestDistance = 0;
  for (int n : world[country].NeighbourList()) {
    if (n < 1 || n > kCountries) continue;
    const Centre to = CentreOf(world[n]);
    double dx = to.x - from.x;
    if (mapWidth > 0 && std::abs(dx) > mapWidth / 2) dx -= std::copysign(mapWidth, dx);
    const double dy = to.y - from.y;
    const double along = dx * ahead[0] + dy * ahead[1];
    if (along <= 0) continue;
    const double across = std::abs(dx * ahead[1] - dy * ahead[0]);
    const double angle = std::atan2(across, along), distance = std::hypot(dx, dy);
    if (best == 0 || angle < bestAngle - 1e-9 ||
        (std::abs(angle - bestAngle) <= 1e-9 && distance < bestDistance)) {
      best = static_cast<Int16>(n);
      bestAngle = angle;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace kavlor
