// From a point on the map to the country under it, by the board rules: the
// country's rectangle, a few zones that count as part of a country without
// looking at the mask, the mask's pixel, then the corners of the map.

#include <cmath>

#include "game/board/board.h"
#include "game/rules/board_rules.h"

#include "runtime/forbidden.h"

namespace kavlor {

namespace {
board::CountryBox BoxOf(const CountryRecord& c) {
  return {c.mapLeft, c.mapTop, c.mapWidth, c.mapHeight, c.maskLeft, c.maskTop};
}
}  // namespace

Int16 Board::CountryAt(int x, int y) const {
  return static_cast<Int16>(board::CountryAt([this](int c) { return BoxOf(war_.State().world[c]); },
                                             p_.sheets.pctMsk.Image(), x, y));
}

bool Board::PointInCountry(int x, int y, Int16 country) const {
  return board::PointInCountry(BoxOf(war_.State().world[country]), p_.sheets.pctMsk.Image(), country, x, y);
}

std::pair<int, int> Board::InteriorPoint(Int16 country) const {
  const CountryRecord& c = war_.State().world[country];
  const rt::Bitmap& mask = p_.sheets.pctMsk.Image();
  const double cx = c.mapWidth / 2.0, cy = c.mapHeight / 2.0;
  double best = -1;
  std::pair<int, int> point{-1, -1};
  for (int y = 0; y < c.mapHeight; ++y)
    for (int x = 0; x < c.mapWidth; ++x) {
      if (mask.GetPixel(c.maskLeft + x, c.maskTop + y) != kWhite) continue;
      const double d = std::hypot(x - cx, y - cy);
      if (best < 0 || d < best) {
        best = d;
        point = {c.mapLeft + x, c.mapTop + y};
      }
    }
  return point;
}

}  // namespace kavlor
