// Countries painted in their army's colour through the mask, and their unit counts.

#include "game/model/zarvo_form.h"
#include "game/rules/board_rules.h"

#include "runtime/forbidden.h"

void ZarvoForm1::PaintCountry(Int16 country, rt::Color color) {
  const CountryRecord& c = world[country];
  countryColor[country] = color;
  Map1.fillColor = color;
  // The silhouette takes the brush colour and every other pixel stays: the
  // same as OR with the mask followed by AND with (brush OR NOT mask).
  rt::BitBlt(Map1, c.mapLeft, c.mapTop, c.mapWidth, c.mapHeight, mask4.pctMsk, c.maskLeft, c.maskTop,
             rt::RasterOp::BrushThroughMask);
  DrawUnitLabel(country, LabelColor(country));
}

rt::Color ZarvoForm1::LabelColor(Int16 country) const {
  return board::IsSeaLabelled(country) ? kWhite : kBlack;
}

void ZarvoForm1::DrawUnitLabel(Int16 country, rt::Color color) {
  Map1.foreColor = color;
  Map1.currentX = world[country].labelX;
  Map1.currentY = world[country].labelY;
  Map1.PrintNumber(units[country]);
}

void ZarvoForm1::ChangeCountryUnits(Int16 country, Int16 count) {
  // The old count is written again in the colour underneath, which erases it exactly.
  DrawUnitLabel(country, board::IsSeaLabelled(country) ? kSeaColor : countryColor[country]);
  units[country] = count;
  DrawUnitLabel(country, LabelColor(country));
}

void ZarvoForm1::RepaintMap() {
  Map1.mousePointer = rt::kPointerHourglass;
  Map1.Cls();
  for (Int16 c = 1; c <= kCountries; ++c) PaintCountry(c, countryColor[c]);
  if (cardMode != 0) DrawArmyStrip();
  Map1.mousePointer = rt::kPointerDefault;
}
