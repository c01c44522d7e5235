// A new war: the war waiting while the setup panel is open, Cancel Set Up,
// the card mode, and Declare War.

#include <algorithm>

#include "game/war/vb_math.h"
#include "game/war/war.h"
#include "game/war/war_file.h"

#include "runtime/forbidden.h"

namespace kavlor {

namespace {
float CardFactor(Int16 mode) { return mode == 0 ? 1.2f : mode == 1 ? 2.5f : 4.3f; }
}  // namespace

void War::OpenSetup() {
  savedTimer1 = timer1.Enabled();
  savedTimer2 = timer2.Enabled();
  timer1.SetEnabled(false);
  timer2.SetEnabled(false);
  savedState = gameState;
  savedBorder = border;
  if (gameState != stGameOver) SetBorder(kLightGrey);
  gameState = stSetup;
  setupOpen = true;
  ShowRate(1);  // its click sets the rate back to 1
  cardFactor = CardFactor(cardMode);
}

void War::CancelSetup() {
  setupOpen = false;
  gameState = savedState;
  SetBorder(savedBorder);
  timer1.SetEnabled(savedTimer1);
  timer2.SetEnabled(savedTimer2);
}

void War::SetCardMode(Int16 mode) {
  cardMode = mode;
  cardFactor = CardFactor(mode);
}

void War::Declare(const WarSetup& setup) {
  setupOpen = false;
  playerCount = static_cast<Int16>(
      std::count_if(setup.startCountries.begin(), setup.startCountries.end(), [](Int16 n) { return n > 0; }));
  if (cardMode == 2) maxCardValue = setup.maxCardValue;
  cardsOpen = setup.cardsOpen;
  setValue = 4;
  // The panel selected " 1" when it opened, but its click is ignored while a
  // computer army is on turn: the war starts with the rate the panel shows.
  ResetTransferRate();
  for (Int16 k = 1; k <= kArmies; ++k) {
    armies[k].startCountries = setup.startCountries[k - 1];
    armies[k].kind = setup.kinds[k - 1];
  }

  if (setup.playerOneFirst) {
    currentArmy = 1;
    while (armies[currentArmy].startCountries == 0) ++currentArmy;
  } else {
    do {
      currentArmy = static_cast<Int16>(Int(6 * random_.Next()) + 1);
    } while (armies[currentArmy].startCountries == 0);
  }

  borderShowsColor = setup.borderShowsColor;
  warSpeed = setup.fastWar ? 12 : 100;
  diceInterval = setup.fastDice ? 10 : 300;
  DealCountries();
  missionsOn = setup.missions;
  if (missionsOn) {
    DealMissions();
  } else {
    ClearMissions();
  }
  limitSupplyLines = setup.limitSupplyLines;

  SetInfoColor(kWhite);
  InfoClear();
  SetBorder(kLightGrey);
  ClearCardBox();
  ClearDiceBox();
  InfoPrint("Setting up the board...");

  statistics = {};
  conqueredThisTurn = false;
  computerActing_ = false;
  victoryShown = false;
  mayAttack = true;
  ClearSupplyMarks();
  ClearHands();
  StartDealAnimation();
  record_.Begin(SaveDeclaredWar(*this), random_.Generated());
  undo_.clear();
}

}  // namespace kavlor
