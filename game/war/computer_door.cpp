// The computer door: the steps a computer player takes in its own turn. It
// chooses (game/computer); the war carries the choice out, so every change of
// the war, the game state above all, is the war's own.

#include "game/war/war.h"

#include "runtime/forbidden.h"

namespace kavlor {

namespace {

// A computer player's press, let through the turn guard while it lasts.
class Acting {
 public:
  explicit Acting(bool& acting) : acting_(acting) { acting_ = true; }
  ~Acting() { acting_ = false; }
  Acting(const Acting&) = delete;
  Acting& operator=(const Acting&) = delete;

 private:
  bool& acting_;
};

}  // namespace

void War::ComputerChoose(Int16 country) {
  FromOutside();
  computerClick = country;
}

void War::ComputerClick(Int16 country) {
  FromOutside();
  computerClick = country;
  ClickMap(country);
}

// The computer presses what its turn needs; the buttons, shown for humans
// only, have no say.
void War::ComputerPress(CommandKind button) {
  FromOutside();
  const Acting acting(computerActing_);
  switch (button) {
    case CommandKind::Attack:
      DoAttack();
      break;
    case CommandKind::Move:
      DoMove();
      break;
    case CommandKind::Pass:
      DoPass();
      break;
    case CommandKind::Exchange:
      DoExchange();
      break;
    default:
      break;
  }
}

void War::ComputerPlaceAll(Int16 country) {
  FromOutside();
  const Acting acting(computerActing_);
  SelectRateAll();
  ComputerClick(country);
}

void War::ComputerPlace(Int16 country, Int16 rate) {
  FromOutside();
  transferRate = rate;
  const Acting acting(computerActing_);
  ComputerClick(country);
}

void War::ComputerSetRate(Int16 rate) {
  FromOutside();
  transferRate = rate;
}

// Only the panel shows ALL: outside a press the click leaves the rate alone.
void War::ComputerShowRateAll() {
  FromOutside();
  SelectRateAll();
}

void War::ComputerMoveFrom(Int16 country) {
  FromOutside();
  sourceCountry = country;
}

void War::ComputerNext(ComputerStep step) {
  FromOutside();
  switch (step) {
    case ComputerStep::Place:
      gameState = stPlacing;
      break;
    case ComputerStep::PickCards:
      gameState = stComputerPickCards;
      InfoClear();
      InfoPrint(armies[currentArmy].name);
      InfoPrint("");
      InfoPrint("Checking cards", false, true);
      break;
    case ComputerStep::Exchange:
      gameState = stComputerExchange;
      break;
    case ComputerStep::Attack:
      gameState = stIdle;
      break;
    case ComputerStep::MoveTarget:
      gameState = stMoveTarget;
      break;
    case ComputerStep::Pass:
      gameState = stComputerPass;
      break;
  }
}

void War::ComputerCheckCards() {
  FromOutside();
  ResetCardPicks();
}

void War::ComputerPickCard(int slot) {
  FromOutside();
  armies[currentArmy].handFree[slot - 1] = false;
  // The card panel's state shows the faces, so the picks appear face up even in a hidden hand.
  const Int16 state = gameState;
  gameState = stCardPanel;
  DrawCard(armies[currentArmy].hand[slot - 1], slot, false);
  gameState = state;
  view_->CardsRefreshed();
}

void War::ComputerKeep(const ComputerState& notes) {
  FromOutside();
  static_cast<ComputerState&>(*this) = notes;
}

void War::ComputerPace(int intervalMs) {
  FromOutside();
  timer2.SetInterval(intervalMs);
}

void War::ComputerTimer(bool enabled) {
  FromOutside();
  timer2.SetEnabled(enabled);
}

}  // namespace kavlor
