#include "tools/worldgen/board_rules.h"

namespace worldgen {

int ContinentOf(int country) {
  for (std::size_t k = 0; k < kContinents.size(); ++k)
    if (country >= kContinents[k].first && country <= kContinents[k].last) return static_cast<int>(k) + 1;
  return 0;
}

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

const std::vector<Overlay>& Overlays() {
  // Controls at their design places with the whole map in view; the turn
  // buttons and panels keep their distance to the bottom of the 529-pixel view.
  static const std::vector<Overlay> overlays = [] {
    std::vector<Overlay> list;
    for (const kavlor::board::MapControl& control : kavlor::board::kMapControls)
      list.push_back({control.name, kavlor::board::LaidOut(control, kVisibleHeight)});
    list.push_back(
        {"the hidden right part of the map", {kVisibleWidth, 0, kMapWidth - kVisibleWidth, kMapHeight}});
    list.push_back(
        {"the hidden bottom part of the map", {0, kVisibleHeight, kMapWidth, kMapHeight - kVisibleHeight}});
    return list;
  }();
  return overlays;
}

const Overlay* OverlayAt(int x, int y) {
  for (const Overlay& overlay : Overlays())
    if (overlay.rect.Contains(x, y)) return &overlay;
  return nullptr;
}

kavlor::board::CountryBox BoxOf(const CountryRecord& r) {
  return {r.mapLeft, r.mapTop, r.mapWidth, r.mapHeight, r.maskLeft, r.maskTop};
}

int CountryClaiming(const std::vector<CountryRecord>& records, const rt::Bitmap& mask, int x, int y) {
  for (int c = 1; c <= kavlor::board::kCountries && c <= static_cast<int>(records.size()); ++c)
    if (kavlor::board::PointInCountry(BoxOf(records[c - 1]), mask, c, x, y)) return c;
  return 0;
}

int CountryAtPoint(const std::vector<CountryRecord>& records, const rt::Bitmap& mask, int x, int y) {
  if (const int c = CountryClaiming(records, mask, x, y)) return c;
  return kavlor::board::WrapAroundCorner(x, y);
}

}  // namespace worldgen
