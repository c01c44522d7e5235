// From a point on the map to the country under it, by the board rules: the
// country's rectangle, a few zones that count as part of a country without
// looking at the mask, the mask's pixel, then the corners of the map.

#include <cmath>
#include <limits>

#include "game/model/zarvo_form.h"
#include "game/rules/board_rules.h"

#include "runtime/forbidden.h"

namespace {
board::CountryBox BoxOf(const CountryRecord& c) {
  return {c.mapLeft, c.mapTop, c.mapWidth, c.mapHeight, c.maskLeft, c.maskTop};
}
}  // namespace

Int16 ZarvoForm1::CountryAtPoint(int x, int y) const {
  // A computer player has chosen its country already; the pointer has no say.
  if (armies[currentArmy].kind != kHuman) return computerClick;
  return static_cast<Int16>(
      board::CountryAt([this](int c) { return BoxOf(world[c]); }, mask4.pctMsk.Image(), x, y));
}

bool ZarvoForm1::PointInCountry(int x, int y, Int16 country) const {
  return board::PointInCountry(BoxOf(world[country]), mask4.pctMsk.Image(), country, x, y);
}

bool ZarvoForm1::InLabelZone(int x, int y, Int16 country) const { return board::InLabelZone(x, y, country); }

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
