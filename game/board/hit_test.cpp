// From a point on the map to the country under it: the country's rectangle,
// a few zones that count as part of a country without looking at the mask,
// then the mask's pixel.

#include <cmath>
#include <limits>

#include "game/model/zarvo_form.h"

#include "runtime/forbidden.h"

Int16 ZarvoForm1::CountryAtPoint(int x, int y) const {
  // A computer player has chosen its country already; the pointer has no say.
  if (armies[currentArmy].kind != kHuman) return computerClick;
  for (Int16 c = 1; c <= kCountries; ++c)
    if (PointInCountry(x, y, c)) return c;
  // The two top corners, where the line round the world leaves the map: a click
  // on the sea there means the country across the edge.
  if (x <= 51 && y <= 203) return 38;
  if (x >= 697 && y <= 203) return 1;
  return 0;
}

bool ZarvoForm1::PointInCountry(int x, int y, Int16 country) const {
  const CountryRecord& c = world[country];
  // All four edges count as inside.
  if (x < c.mapLeft || x > c.mapLeft + c.mapWidth) return false;
  if (y < c.mapTop || y > c.mapTop + c.mapHeight) return false;
  if (InLabelZone(x, y, country)) return true;
  return mask4.pctMsk.Image().GetPixel(x - c.mapLeft + c.maskLeft, y - c.mapTop + c.maskTop) == kWhite;
}

// Parts of a rectangle outside the silhouette that still count as the
// country: the sea under a label, the water round a small island.
bool ZarvoForm1::InLabelZone(int x, int y, Int16 country) const {
  switch (country) {
    case 3:
      return x >= 168 && 78 <= y && y <= 143;
    case 9:
      return 121 <= x && x <= 172 && 259 <= y && y <= 308;
    case 14:
    case 26:
    case 41:
      return true;
    case 15:
      return x <= 321 && y <= 225;
    case 19:
      return 351 <= x && x <= 384 && y >= 236;
    case 30:
      return 516 <= x && x <= 556 && y >= 295;
    case 37:
      return x >= 626 && y >= 221;
    case 39:
      return 560 <= x && x <= 614 && 348 <= y && y <= 367;
    default:
      return false;
  }
}

void ZarvoForm1::Map1_MouseMove(const rt::MouseEvent& e) {
  auto toInt16 = [](double v) {
    const double floor = std::floor(v);
    if (!(floor >= std::numeric_limits<Int16>::min())) return std::numeric_limits<Int16>::min();
    if (floor > std::numeric_limits<Int16>::max()) return std::numeric_limits<Int16>::max();
    return static_cast<Int16>(floor);
  };
  mouseX = toInt16(e.x);
  mouseY = toInt16(e.y);
}
