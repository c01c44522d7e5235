#pragma once
// The rules of the board that the game plays by and the world generator
// draws for: which counts stand on the sea, the zones of a country's
// rectangle that count as the country without a look at the mask, the
// corners where the line round the world leaves the map, the hit test, and
// the controls that stand over the map.

#include "runtime/raster/bitmap.h"

namespace kavlor::board {

inline constexpr int kCountries = 42;
inline constexpr rt::Color kMaskLand = 0xFFFFFF;  // a silhouette's pixels on the mask sheet

// The three countries whose count stands on the sea beside them, in white.
bool IsSeaLabelled(int country);

// A zone of the country's rectangle (bounds inclusive); `whole` means the
// entire rectangle.
struct LabelZone {
  int x0 = -1, x1 = 1 << 20, y0 = -1, y1 = 1 << 20;
  bool whole = false;
  bool Contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};
bool HasLabelZone(int country);
LabelZone LabelZoneOf(int country);  // only for countries with a zone
bool InLabelZone(int x, int y, int country);

// Where a country lies on the map and where its silhouette lies on the mask sheet.
struct CountryBox {
  int mapLeft = 0, mapTop = 0, mapWidth = 0, mapHeight = 0;
  int maskLeft = 0, maskTop = 0;
};
// Inside the rectangle (all four edges count) and in a label zone or on the silhouette.
bool PointInCountry(const CountryBox& box, const rt::Bitmap& mask, int country, int x, int y);

// The two top corners: a click on the sea there means the country across the
// edge (38 at the left, 1 at the right); 0 elsewhere.
int WrapAroundCorner(int x, int y);

// The whole hit test: the first country `boxOf(c)` claims the point, else the
// corners; 0 when nothing does.
template <typename BoxOf>
int CountryAt(BoxOf boxOf, const rt::Bitmap& mask, int x, int y) {
  for (int c = 1; c <= kCountries; ++c)
    if (PointInCountry(boxOf(c), mask, c, x, y)) return c;
  return WrapAroundCorner(x, y);
}

// A control that stands over the map, at its design place in map pixels.
// One with a `foot` is laid out that far (its top) above the foot of the
// map's view, so it moves with the window's height.
struct MapControl {
  const char* name;
  rt::Rect place;
  int foot = 0;
};
inline constexpr MapControl kArmyStrip{"the army strip", {24, 0, 721, 52}};
inline constexpr MapControl kDiceBox{"the dice box", {312, 64, 137, 73}};
inline constexpr MapControl kCardBox{"the card box", {424, 440, 225, 65}};
inline constexpr MapControl kExchangeButton{"the Exchange button", {360, 448, 65, 25}};
inline constexpr MapControl kCardCancelButton{"the Cancel button", {360, 472, 65, 25}};
inline constexpr MapControl kTransferPanel{"the transfer panel", {8, 256, 57, 137}, 257};
inline constexpr MapControl kAttackButton{"the Attack button", {72, 320, 49, 33}, 233};
inline constexpr MapControl kMoveButton{"the Move button", {72, 360, 49, 33}, 193};
inline constexpr MapControl kPassButton{"the Pass button", {72, 400, 49, 33}, 153};
inline constexpr MapControl kInfoPanel{"the info panel", {8, 400, 177, 105}, 113};
inline constexpr MapControl kMapControls[] = {
    kArmyStrip,     kDiceBox,      kCardBox,    kExchangeButton, kCardCancelButton,
    kTransferPanel, kAttackButton, kMoveButton, kPassButton,     kInfoPanel};
// Where a control stands when the map's view is `viewHeight` high.
inline rt::Rect LaidOut(const MapControl& control, int viewHeight) {
  rt::Rect r = control.place;
  if (control.foot > 0) r.top = viewHeight - control.foot;
  return r;
}

}  // namespace kavlor::board
