// Secret missions: the table, the deal and the two completion tests.

#include "game/war/vb_math.h"
#include "game/war/war.h"
#include "runtime/base/translation.h"

#include "runtime/forbidden.h"

namespace kavlor {

// Writes the mission texts, deals one mission to each army that starts with countries, and ends
// the war when one is fulfilled. Missions 1 to 6 name the army to wipe out by its own number, 7 to
// 13 ask for land, and 0 in an army's record means no mission. DoPass runs the land test after
// NextArmy, so the land must have been held until the army's turn comes round again. The wipe-out
// test follows the domination test in TestVictory.
void War::InitMissions() {
  missions[0].text = rt::Tr("You must wipe out all other players and conquer the world.");
  for (int k = 1; k <= kArmies; ++k)
    missions[k].text = rt::Tr("Your mission is to wipe out %1.", {Trimmed(armies[k].name)});
  missions[7].text = rt::Tr("You must conquer Asia and South America \r\nand hold them for your next turn.");
  missions[8].text = rt::Tr("You must conquer Asia and Africa \r\nand hold them for your next turn.");
  missions[9].text =
      rt::Tr("You must conquer North America and Africa \r\nand hold them for your next turn.");
  missions[10].text =
      rt::Tr("You must conquer North America and Australia \r\nand hold them for your next turn.");
  missions[11].text = rt::Tr(
      "You must conquer Europe, South America\r\nand any 3rd continent of your choice \r\nand hold them for "
      "your "
      "next turn.");
  missions[12].text = rt::Tr(
      "You must conquer and hold Europe, Australia\r\nand any 3rd continent of your choice \r\nand hold them "
      "for "
      "your next turn.");
  missions[13].text = rt::Tr("You must occupy any 24 \r\ncountries and hold them \r\nfor your next turn.");
  for (MissionRecord& mission : missions) mission.available = true;
}

void War::ClearMissions() {
  for (Int16 k = 1; k <= kArmies; ++k) {
    armies[k].mission = 0;
    // An army that starts without countries must not become a target: it would count as wiped out
    // at the first test.
    missions[k].available = armies[k].startCountries > 0;
  }
  for (int m = 7; m <= 13; ++m) missions[m].available = true;
}

// Needs startCountries and playerCount, which Declare sets first. The search for a free mission
// ends because missions 7 to 13 are seven and at most six are dealt.
void War::DealMissions() {
  ClearMissions();
  for (Int16 i = 1; i <= kArmies; ++i) {
    if (armies[i].startCountries <= 0) continue;
    Int16 m = 0;
    // Never oneself, never taken, and no wipe-out in a war of two.
    do {
      // A draw of 0.5 gives 6.5, cut to 6, so mission 7; the range is 1 to 13.
      m = static_cast<Int16>(Int(13 * random_.Next()) + 1);
    } while (m == i || !missions.at(m).available || (m < 7 && playerCount < 3));
    armies[i].mission = m;
    missions.at(m).available = false;
  }
}

// True means the war has just been won, and DoPass then stops before the army's turn is set up.
bool War::TestHeldMission() {
  if (Over()) {
    timer2.SetEnabled(false);
    return false;
  }
  const Int16 army = currentArmy;
  auto holds = [&](Int16 continent) { return ArmyHoldsContinent(continent, army); };
  // Kept untranslated, since DeclareMissionWin translates it.
  const char* won = nullptr;
  switch (armies[army].mission) {
    case 7:
      won = holds(5) && holds(2) ? "Asia and South America." : nullptr;
      break;
    case 8:
      won = holds(5) && holds(4) ? "Asia and Africa." : nullptr;
      break;
    case 9:
      won = holds(1) && holds(4) ? "North America and Africa." : nullptr;
      break;
    case 10:
      won = holds(1) && holds(6) ? "North America and\r\nAustralia." : nullptr;
      break;
    case 11:
      won = holds(3) && holds(2) && HoldsThirdContinent(3, 2, army)
                ? "Europe, South America\r\nand a third continent."
                : nullptr;
      break;
    case 12:
      won = holds(3) && holds(6) && HoldsThirdContinent(3, 6, army)
                ? "Europe, Australia and\r\na third continent."
                : nullptr;
      break;
    case 13:
      // A third of the countries, rounded down, reaches 8 at exactly 24: 23 gives 7, 24 gives 8.
      won = BaseReinforcement(army) >= 8 ? "24 countries." : nullptr;
      break;
    default:
      break;
  }
  if (!won) return false;
  DeclareMissionWin(won);
  return true;
}

void War::TestWipeOutMissions() {
  if (Over()) return;
  for (Int16 i = 1; i <= kArmies; ++i) {
    const Int16 target = armies[i].mission;
    // An army without countries can no longer win, and targets outside 1 to 6 are not wipe-out
    // missions.
    if (BaseReinforcement(i) <= 0 || target < 1 || target > 6) continue;
    bool gone = true;
    for (Int16 c = 1; c <= kCountries; ++c)
      if (owner[c] == target) gone = false;
    if (!gone) continue;
    // The target is gone, whoever took its last country: the mission holder wins now.
    timer2.SetEnabled(false);
    SetInfoColor(armies[i].color);
    SetBorder(armies[i].color);
    view_->ArmyStripChanged();
    EnableTurnButtons(false);
    gameState = stGameOver;
    ShowVictory();
    InfoClear();
    // Setting the text after ShowVictory is in time: its first stage only starts the two-second
    // wait, and the text is printed in the second.
    victoryText = rt::Tr("%1\r\nhas WON THE GAME!\r\n\r\nBy wiping out \r\n%2.",
                         {armies[i].name, Trimmed(armies[target].name)});
    return;
  }
}

}  // namespace kavlor
