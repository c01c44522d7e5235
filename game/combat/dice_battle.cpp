// One battle round: the dice thrown, shown and compared, the losses, and the
// report or the conquest that follows.

#include <algorithm>
#include <functional>

#include "game/model/vb_math.h"
#include "game/model/zarvo_form.h"

#include "runtime/forbidden.h"

// Fights one exchange of dice between attackForce and the units in targetCountry. Slots 1 to 3 of
// dice belong to the attacker and 4 and 5 to the defender, with 0 for a die not thrown. FightRound
// has ThrowDice roll, draw and settle the round, then reads the remaining units and attackForce to
// choose between a report, the end of the attack and a conquest.
void ZarvoForm1::InitDicePositions() {
  dicePos[1] = {0, 0};
  dicePos[2] = {48, 0};
  dicePos[3] = {96, 0};
  dicePos[4] = {24, 39};
  dicePos[5] = {72, 39};
}

// A fair die: every face comes up one time in six.
Int16 ZarvoForm1::ThrowDie() { return static_cast<Int16>(Int(6 * Env().random.Next()) + 1); }

void ZarvoForm1::FightRound() {
  ThrowDice();
  if (units[targetCountry] > 0) {
    if (attackForce > 0) {
      pctInfo.Cls();
      InfoPrint(armies[currentArmy].name + "attacks");
      InfoPrint(Trimmed(world[targetCountry].name));
      InfoPrint("with" + rt::NumberText(attackForce) + (attackForce == 1 ? " unit." : " units."),
                rt::PrintEnd::NewLine, true);
      InfoPrint("");
      InfoPrint("<Click defending country>");
      InfoPrint("<Click attacking country>");
    } else if (armies[currentArmy].kind != kHuman) {
      gameState = stIdle;
      EnableTurnButtons(true);
    } else {
      cmdAttack_Click();
    }
    return;
  }
  owner[targetCountry] = currentArmy;
  // A conquest costs the attacker nothing in its last round, so at least one unit moves in; the
  // force must be handed over before it is zeroed.
  ChangeCountryUnits(targetCountry, attackForce);
  PaintCountry(targetCountry, armies[currentArmy].color);
  attackForce = 0;
  conqueredThisTurn = true;
  EnableTurnButtons(true);
  cmdAttack_Click();
}

void ZarvoForm1::ThrowDice() {
  if (attackForce == 0 || targetCountry == 0) return;
  const Int16 thrown = std::min<Int16>(attackForce, 3);
  for (int i = 1; i <= 3; ++i) dice[i] = i <= thrown ? ThrowDie() : 0;
  pctDice.Cls();
  // Drawn before sorting, so the dice appear in the order thrown.
  DrawDice(1, 3);
  // The defence choice below reads dice[2] as the second highest, so this sort must come first.
  SortDice(1, 3);
  dice[4] = ThrowDie();
  // Optimised defence: against a strong second attack die one die risks less.
  if (units[targetCountry] < 2 || (optimiseDefence && dice[2] > 3)) {
    dice[5] = 0;
  } else {
    dice[5] = ThrowDie();
  }
  DrawDice(4, 5);
  SortDice(4, 5);
  ChangeCountryUnits(targetCountry, ResolveDice());
}

Int16 ZarvoForm1::ResolveDice() {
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
  // A third attacking die is never compared itself, but can improve the top two. Sorted 6, 4, 2
  // against 5, 4 costs each side one unit.
  if (dice[2] > 0 && dice[5] > 0) {
    if (dice[2] > dice[5]) {
      --defenders;
    } else {
      attackerLoses();
    }
  }
  return defenders;
}

void ZarvoForm1::SortDice(int first, int last) {
  std::sort(dice.begin() + first, dice.begin() + last + 1, std::greater<>());
}

void ZarvoForm1::DrawDice(int first, int last) {
  for (int i = first; i <= last; ++i) {
    if (dice[i] <= 0) continue;
    // Faces sit 34 pixels apart, so a 5 is copied from x = 136.
    rt::BitBlt(pctDice, dicePos[i].x, dicePos[i].y, 33, 33, mask4.Picture1, (dice[i] - 1) * 34,
               i <= 3 ? 0 : 34, rt::RasterOp::SrcCopy);
  }
  pctDice.Refresh();
}
