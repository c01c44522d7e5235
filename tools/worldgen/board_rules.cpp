#include "tools/worldgen/board_rules.h"

namespace worldgen {

int ContinentOf(int country) {
  for (std::size_t k = 0; k < kContinents.size(); ++k)
    if (country >= kContinents[k].first && country <= kContinents[k].last) return static_cast<int>(k) + 1;
  return 0;
}

bool IsSeaLabelled(int country) { return country == 15 || country == 26 || country == 37; }

const rt::Font& LabelFont() {
  static const rt::Font font{"MS Sans Serif", 8.25};
  return font;
}

rt::Rect LabelCell(int labelX, int labelY) {
  // The count is printed with a blank before and after it; three digits is the widest.
  static const int width = rt::TextWidth(LabelFont(), " 888 ");
  static const int height = rt::TextHeight(LabelFont());
  return {labelX, labelY, width, height};
}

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
      return {-kOpen, kOpen, -kOpen, kOpen, true};  // 14, 26, 41
  }
}

bool InLabelZone(int x, int y, int country) {
  return HasLabelZone(country) && LabelZoneOf(country).Contains(x, y);
}

const std::vector<Overlay>& Overlays() {
  // Controls at their design places with the whole map in view; the turn
  // buttons and panels keep their distance to the bottom of the 529-pixel view.
  static const std::vector<Overlay> overlays = {
      {"the army strip", {24, 0, 721, 52}},
      {"the dice box", {312, 64, 137, 73}},
      {"the card box", {424, 440, 225, 65}},
      {"the Exchange button", {360, 448, 65, 25}},
      {"the Cancel button", {360, 472, 65, 25}},
      {"the transfer panel", {8, 272, 57, 137}},
      {"the Attack button", {72, 296, 49, 33}},
      {"the Move button", {72, 336, 49, 33}},
      {"the Pass button", {72, 376, 49, 33}},
      {"the info panel", {8, 416, 177, 105}},
      {"the hidden right part of the map", {kVisibleWidth, 0, kMapWidth - kVisibleWidth, kMapHeight}},
      {"the hidden bottom part of the map", {0, kVisibleHeight, kMapWidth, kMapHeight - kVisibleHeight}},
  };
  return overlays;
}

const Overlay* OverlayAt(int x, int y) {
  for (const Overlay& overlay : Overlays())
    if (overlay.rect.Contains(x, y)) return &overlay;
  return nullptr;
}

int CountryClaiming(const std::vector<CountryRecord>& records, const rt::Bitmap& mask, int x, int y) {
  for (int c = 1; c <= 42 && c <= static_cast<int>(records.size()); ++c) {
    const CountryRecord& r = records[c - 1];
    if (x < r.mapLeft || x > r.mapLeft + r.mapWidth || y < r.mapTop || y > r.mapTop + r.mapHeight) continue;
    if (InLabelZone(x, y, c)) return c;
    if (mask.GetPixel(x - r.mapLeft + r.maskLeft, y - r.mapTop + r.maskTop) == kWhite) return c;
  }
  return 0;
}

int CountryAtPoint(const std::vector<CountryRecord>& records, const rt::Bitmap& mask, int x, int y) {
  if (const int c = CountryClaiming(records, mask, x, y)) return c;
  if (x <= 51 && y <= 203) return 38;
  if (x >= 697 && y <= 203) return 1;
  return 0;
}

}  // namespace worldgen
