// The Attack command and the clicks of an attack: the defender, the attacking
// countries that draw units into the force, the battle, the retreat and the
// automatic rounds.

#include "game/war/war.h"
#include "game/war/world_names.h"
#include "runtime/base/number_text.h"

#include "runtime/forbidden.h"

namespace kavlor {

// Besides starting the command, this is the way back to choosing a defender after a lone attacker,
// a full retreat, a lost force or a conquest. It leaves attackForce alone, and RetreatClick
// depends on that; PickDefender is what zeroes it.
void War::DoAttack() {
  if (Over()) return;
  if (ComputerTurnGuard()) return;
  if (!mayAttack) return;
  gameState = stAttackTarget;
  statistics.battleFor = 0;  // a new attack: the next round begins a battle
  InfoClear();
  InfoPrint(armies[currentArmy].name, true);
  InfoPrint("attacks", false, true);
  InfoPrint("");
  InfoPrint("");
  InfoPrint("");
  InfoPrint("<Click defending country>");
}

// A click on an own country or on one out of reach returns before anything changes, so the state
// stays stAttackTarget and the player can simply click again.
void War::PickDefender(Int16 country) {
  if (owner[country] == currentArmy) return;
  if (!BordersArmy(country, currentArmy)) return;
  targetCountry = country;
  InfoClear();
  InfoPrint(rt::Tr("%1attacks", {armies[currentArmy].name}));
  InfoPrint(CountryName(country, world[country].name));
  InfoPrint("with", false, true);
  InfoPrint("");
  InfoPrint("");
  InfoPrint("<Click attacking country(s)>");
  attackForce = 0;
  gameState = stAttackFrom;
}

// The click that chooses the first attacking country also draws its first units, through
// AddAttacker. A country that is not the army's own, or does not border the target, is ignored.
void War::PickFirstAttacker(Int16 country) {
  if (owner[country] != currentArmy || !AreNeighbours(country, targetCountry)) return;
  if (units[country] > 1) {
    sourceCountry = country;
    gameState = stAttackAdd;
    AddAttacker(country);
  } else {
    DoAttack();  // a single unit cannot attack: choose the defender again
  }
}

// Each click on a bordering own country draws one more portion into the force. A click on the
// defender ends the gathering and fights the first round with that same click.
void War::AddAttacker(Int16 country) {
  if (country == targetCountry) {
    gameState = stBattle;
    BattleClick(country);
    return;
  }
  if (owner[country] != currentArmy || !AreNeighbours(country, targetCountry)) return;
  const Int16 available = units[country];
  if (available < 2) return;
  Int16 drawn = transferRate;
  // With 4 units and a rate of 5, 4 - 5 is below zero, so 3 are drawn and 1 stays. The rate 9999
  // (ALL) needs no case of its own, as it always ends here.
  if (available - drawn <= 0) drawn = static_cast<Int16>(available - 1);  // one unit always stays behind
  attackForce = static_cast<Int16>(attackForce + drawn);
  // What joins attackForce leaves the country in the same call, so units on the map plus the force
  // keep their sum.
  ChangeCountryUnits(country, static_cast<Int16>(available - drawn));
  InfoClear();
  InfoPrint(rt::Tr("%1attacks", {armies[currentArmy].name}));
  InfoPrint(CountryName(targetCountry, world[targetCountry].name));
  InfoPrint(
      rt::TrN(attackForce < 2, "with%n unit.", "with%n units.", attackForce, {}, rt::NumberText(attackForce)),
      false, true);
  InfoPrint("");
  InfoPrint(attackForce == 0 ? "" : "<Click defending country>");
  if (units[sourceCountry] >= 2) InfoPrint("<Click attacking country(s)>");
}

// A click on the defender fights another round. A click on a bordering own country turns to
// retreat, and RetreatClick then brings the first portion home with that same click.
void War::BattleClick(Int16 country) {
  if (country == targetCountry) {
    FightRound();
    return;
  }
  if (owner[country] != currentArmy || !AreNeighbours(country, targetCountry)) return;
  InfoClear();
  InfoPrint(armies[currentArmy].name);
  InfoPrint("Retreats 0 units from");
  InfoPrint(CountryName(targetCountry, world[targetCountry].name));
  InfoPrint("");
  InfoPrint("<Click attacking country>");
  InfoPrint("<or defending country>");
  retreatCount = 0;
  EnableTurnButtons(false);
  gameState = stRetreat;
  RetreatClick(country);
}

// Moves units from the force back into bordering own countries, one portion a click. A click on
// the defender breaks the retreat off and fights a round at once.
void War::RetreatClick(Int16 country) {
  if (country == targetCountry) {
    gameState = stBattle;
    EnableTurnButtons(true);
    InfoClear();
    InfoPrint(rt::Tr("%1attacks", {armies[currentArmy].name}));
    InfoPrint(rt::Tr("%1 again!", {CountryName(targetCountry, world[targetCountry].name)}));
    InfoPrint(
        rt::TrN(false, "with%n units. ", "with%n units. ", attackForce, {}, rt::NumberText(attackForce)));
    FightRound();
    return;
  }
  if (owner[country] != currentArmy || !AreNeighbours(country, targetCountry)) return;
  Int16 back = transferRate;
  // With a force of 8 and a rate of 5, 5 go back and 3 remain. The next click finds 3 - 5 below
  // zero, so `back` becomes 3 and the force ends at 0. A rate equal to the force counts as the
  // whole force too.
  if (attackForce - back <= 0) {
    // The whole force comes home and the attack is over.
    EnableTurnButtons(true);
    DoAttack();
    back = attackForce;
  }
  attackForce = static_cast<Int16>(attackForce - back);
  retreatCount = static_cast<Int16>(retreatCount + back);
  ChangeCountryUnits(country, static_cast<Int16>(units[country] + back));
  InfoClear();
  InfoPrint(armies[currentArmy].name);
  InfoPrint(rt::TrN(retreatCount < 2, "Retreats%n unit  from", "Retreats%n units from", retreatCount, {},
                    rt::NumberText(retreatCount)));
  InfoPrint(rt::Tr("%1,", {CountryName(targetCountry, world[targetCountry].name)}));
  if (attackForce > 0)
    InfoPrint(rt::TrN(attackForce < 2, "with%n unit  left.", "with%n units left.", attackForce, {},
                      rt::NumberText(attackForce)),
              false, true);
}

// A click during automatic rounds stops them; the next click decides what follows.
void War::StopAutoBattle() {
  // From stRetreat, a click on the defender fights on and a click on a bordering own country takes
  // units back.
  gameState = stRetreat;
  retreatCount = 0;
}

// One automatic round per tick; while units remain in the force the timer runs on to the next.
void War::AutoBattleTick() {
  FightRound();
  // The force is zero after a defeat and also after a conquest, because FightRound moves the
  // surviving units into the conquered country. Both end the automatic rounds.
  if (attackForce == 0) {
    EnableTurnButtons(true);
    timer1.SetEnabled(false);
    DoAttack();
  }
  TestVictory(currentArmy);
}

}  // namespace kavlor
