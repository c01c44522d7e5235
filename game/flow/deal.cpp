// Dealing the countries of a new war and painting them one by one.

#include "game/model/vb_math.h"
#include "game/model/zarvo_form.h"

#include "runtime/forbidden.h"

void ZarvoForm1::DealCountries() {
  constexpr int kMostDeals = 400;
  rt::Random& random = Env().random;
  for (int deal = 1; deal <= kMostDeals; ++deal) {
    for (Int16 c = 1; c <= kCountries; ++c) {
      dealOrder[c] = 0;
      owner[c] = 0;
      countryColor[c] = kWhite;
      units[c] = 0;
    }
    Int16 j = 1;
    for (Int16 k = 1; k <= kArmies; ++k) {
      armies[k].hand.fill(0);
      for (Int16 i = 0; i < armies[k].startCountries; ++i) {
        // Rounded to even, so 1 and 42 come up half as often per draw; a dealt
        // country is simply drawn again.
        Int16 c = 0;
        do {
          c = CInt(41 * random.Next() + 1);
        } while (owner[c] != 0);
        owner[c] = k;
        countryColor[c] = armies[k].color;
        units[c] = 1;  // the one direct write of a count: nothing is drawn yet
        dealOrder[j++] = c;
      }
    }
    if (NoContinentHeldWhole()) return;
  }
}

bool ZarvoForm1::NoContinentHeldWhole() const {
  for (Int16 k = 1; k <= kContinents; ++k) {
    const ContinentRecord& continent = continents[k];
    bool whole = true;
    for (Int16 c = continent.firstCountry; c <= continent.lastCountry; ++c)
      if (owner[c] != owner[continent.firstCountry]) whole = false;
    if (whole) return false;
  }
  return true;
}

void ZarvoForm1::StartDealAnimation() {
  Map1.Cls();
  dealStep = 1;
  Timer1.SetInterval(warSpeed);
  Timer1.SetEnabled(true);
  gameState = stSetup;
}

void ZarvoForm1::DealTick() {
  const Int16 c = dealOrder[dealStep];
  if (c > 0) PaintCountry(c, countryColor[c]);
  Map1.Refresh();
  ++dealStep;
  if (dealStep < 43) return;

  Timer1.SetEnabled(false);
  unitsToPlace = ReinforcementCount();
  pctInfo.SetBackColor(armies[currentArmy].color);
  DrawArmyStrip();
  backColor = borderShowsColor ? armies[currentArmy].color : kLightGrey;
  PrintPlacingText(true);
  gameState = stPlacing;
  StartComputerTurn();
}
