// One battle round: the dice thrown, shown and compared, the losses, and the
// report or the conquest that follows.

#include <algorithm>
#include <functional>

#include "game/war/vb_math.h"
#include "game/war/war.h"
#include "game/war/world_names.h"
#include "runtime/base/number_text.h"

#include "runtime/forbidden.h"

namespace kavlor {

// A fair die: every face comes up one time in six.
Int16 War::ThrowDie() { return static_cast<Int16>(Int(6 * random_.Next()) + 1); }

void War::FightRound() {
  ThrowDice();
  if (units[targetCountry] > 0) {
    if (attackForce > 0) {
      InfoClear();
      InfoPrint(rt::Tr("%1attacks", {armies[currentArmy].name}));
      InfoPrint(CountryName(targetCountry, world[targetCountry].name));
      InfoPrint(rt::TrN(attackForce == 1, "with%n unit.", "with%n units.", attackForce, {},
                        rt::NumberText(attackForce)),
                false, true);
      InfoPrint("");
      InfoPrint("<Click defending country>");
      InfoPrint("<Click attacking country>");
    } else if (armies[currentArmy].kind != kHuman) {
      gameState = stIdle;
      EnableTurnButtons(true);
    } else {
      DoAttack();
    }
    return;
  }
  const Int16 loser = owner[targetCountry];
  ++statistics.armies[currentArmy].battlesWon;
  ++statistics.armies[currentArmy].countriesConquered;
  if (loser >= 1 && loser <= kArmies) ++statistics.armies[loser].countriesLost;
  statistics.battleFor = 0;
  owner[targetCountry] = currentArmy;
  ChangeCountryUnits(targetCountry, attackForce);
  PaintCountry(targetCountry, armies[currentArmy].color);
  attackForce = 0;
  conqueredThisTurn = true;
  EnableTurnButtons(true);
  DoAttack();
}

void War::ClearDiceBox() {
  diceShown.fill(0);
  view_->DiceCleared();
}

void War::ShowDice(int first, int last) {
  for (int i = first; i <= last; ++i) diceShown[i] = dice[i];
  view_->DiceShown(first, last);
}

void War::ThrowDice() {
  if (attackForce == 0 || targetCountry == 0) return;
  if (statistics.battleFor != targetCountry) {
    // The first round fought for this country since the attack began.
    statistics.battleFor = targetCountry;
    ++statistics.armies[currentArmy].battlesFought;
  }
  const Int16 thrown = std::min<Int16>(attackForce, 3);
  for (int i = 1; i <= 3; ++i) dice[i] = i <= thrown ? ThrowDie() : 0;
  ClearDiceBox();
  ShowDice(1, 3);
  SortDice(1, 3);
  dice[4] = ThrowDie();
  // Optimised defence: against a strong second attack die one die risks less.
  if (units[targetCountry] < 2 || (optimiseDefence && dice[2] > 3)) {
    dice[5] = 0;
  } else {
    dice[5] = ThrowDie();
  }
  ShowDice(4, 5);
  SortDice(4, 5);
  CountDice();
  ChangeCountryUnits(targetCountry, ResolveDice());
}

// Every die of the round, by face: the attacker's and the defender's.
void War::CountDice() {
  ArmyStatistics& attacker = statistics.armies[currentArmy];
  for (int i = 1; i <= 3; ++i)
    if (dice[i] > 0) ++attacker.attackDice[dice[i]];
  const Int16 defender = owner[targetCountry];
  if (defender < 1 || defender > kArmies) return;
  for (int i = 4; i <= 5; ++i)
    if (dice[i] > 0) ++statistics.armies[defender].defenceDice[dice[i]];
}

Int16 War::ResolveDice() {
  Int16 defenders = units[targetCountry];
  auto attackerLoses = [this] {
    --attackForce;
    if (armies[currentArmy].kind == kHuman && attackForce == 0 && unitsToPlace == 0) EnableTurnButtons(true);
  };
  // The defender wins ties.
  if (dice[1] > dice[4]) {
    --defenders;
  } else {
    attackerLoses();
  }
  if (dice[2] > 0 && dice[5] > 0) {
    if (dice[2] > dice[5]) {
      --defenders;
    } else {
      attackerLoses();
    }
  }
  return defenders;
}

void War::SortDice(int first, int last) {
  std::sort(dice.begin() + first, dice.begin() + last + 1, std::greater<>());
}

}  // namespace kavlor
