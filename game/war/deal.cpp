// Dealing the countries of a new war and painting them one by one.

#include "game/war/vb_math.h"
#include "game/war/war.h"

#include "runtime/forbidden.h"

namespace kavlor {

void War::DealCountries() {
  constexpr int kMostDeals = 400;
  rt::Random& random = random_;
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

bool War::NoContinentHeldWhole() const {
  for (Int16 k = 1; k <= kContinents; ++k) {
    const ContinentRecord& continent = continents[k];
    bool whole = true;
    for (Int16 c = continent.firstCountry; c <= continent.lastCountry; ++c)
      if (owner[c] != owner[continent.firstCountry]) whole = false;
    if (whole) return false;
  }
  return true;
}

void War::StartDealAnimation() {
  view_->MapCleared();
  dealStep = 1;
  timer1.SetInterval(warSpeed);
  timer1.SetEnabled(true);
  gameState = stSetup;
}

void War::DealTick() {
  const Int16 c = dealOrder[dealStep];
  if (c > 0) PaintCountry(c, countryColor[c]);
  view_->MapRefreshed();
  ++dealStep;
  if (dealStep < 43) return;

  timer1.SetEnabled(false);
  unitsToPlace = ReinforcementCount();
  SetInfoColor(armies[currentArmy].color);
  view_->ArmyStripChanged();
  SetBorder(borderShowsColor ? armies[currentArmy].color : kLightGrey);
  PrintPlacingText(true);
  gameState = stPlacing;
  SampleBoard();
  StartComputerTurn();
}

}  // namespace kavlor
