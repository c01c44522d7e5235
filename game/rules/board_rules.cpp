/*
 * Decides which country a point of the map belongs to, from fixed tables by country number and the
 * mask bitmap. PointInCountry narrows by rectangle, then accepts a label zone, and reads the mask
 * only if neither settles it.
 */
#include "game/rules/board_rules.h"

#include "runtime/forbidden.h"

namespace kavlor::board {

bool IsSeaLabelled(int country) { return country == 15 || country == 26 || country == 37; }

bool HasLabelZone(int country) {
  switch (country) {
    case 3:
    case 9:
    case 14:
    case 15:
    case 19:
    case 26:
    case 30:
    case 37:
    case 39:
    case 41:
      return true;
    default:
      return false;
  }
}

LabelZone LabelZoneOf(int country) {
  // Stands for a side without a bound; PointInCountry has by then already limited the point to the
  // rectangle.
  constexpr int kOpen = 1 << 20;
  switch (country) {
    case 3:
      return {168, kOpen, 78, 143};
    case 9:
      return {121, 172, 259, 308};
    case 15:
      return {-kOpen, 321, -kOpen, 225};
    case 19:
      return {351, 384, 236, kOpen};
    case 30:
      return {516, 556, 295, kOpen};
    case 37:
      return {626, kOpen, 221, kOpen};
    case 39:
      return {560, 614, 348, 367};
    default:
      // Countries without a zone would land here too, so InLabelZone asks HasLabelZone first.
      return {-kOpen, kOpen, -kOpen, kOpen, true};  // 14, 26, 41: small islands, the whole rectangle
  }
}

bool InLabelZone(int x, int y, int country) {
  return HasLabelZone(country) && LabelZoneOf(country).Contains(x, y);
}

bool PointInCountry(const CountryBox& box, const rt::Bitmap& mask, int country, int x, int y) {
  if (x < box.mapLeft || x > box.mapLeft + box.mapWidth) return false;
  if (y < box.mapTop || y > box.mapTop + box.mapHeight) return false;
  if (InLabelZone(x, y, country)) return true;
  // Moves the point from map to mask: with mapLeft 100 and maskLeft 300, x 110 reads column 310.
  return mask.GetPixel(x - box.mapLeft + box.maskLeft, y - box.mapTop + box.maskTop) == kMaskLand;
}

int WrapAroundCorner(int x, int y) {
  if (x <= 51 && y <= 203) return 38;
  if (x >= 697 && y <= 203) return 1;
  return 0;
}

}  // namespace kavlor::board
