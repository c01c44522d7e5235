// Secret missions: the table, the deal, the two completion tests, and a look
// at one's own mission.

#include "game/model/vb_math.h"
#include "game/model/zarvo_form.h"

#include "runtime/forbidden.h"

// A mission's index carries meaning: 0 is the text for an army that was dealt none, 1 to 6 name
// the army to wipe out, 7 to 13 are conquests. The wipe-out texts copy the army names as they are
// now, so the names must be set before this runs.
void ZarvoForm1::InitMissions() {
  missions[0].text = "You must wipe out all other players and conquer the world.";
  for (int k = 1; k <= kArmies; ++k)
    missions[k].text = "Your mission is to wipe out " + Trimmed(armies[k].name) + ".";
  missions[7].text = "You must conquer Asia and South America \r\nand hold them for your next turn.";
  missions[8].text = "You must conquer Asia and Africa \r\nand hold them for your next turn.";
  missions[9].text = "You must conquer North America and Africa \r\nand hold them for your next turn.";
  missions[10].text = "You must conquer North America and Australia \r\nand hold them for your next turn.";
  missions[11].text =
      "You must conquer Europe, South America\r\nand any 3rd continent of your choice \r\nand hold them for "
      "your "
      "next turn.";
  missions[12].text =
      "You must conquer and hold Europe, Australia\r\nand any 3rd continent of your choice \r\nand hold them "
      "for "
      "your next turn.";
  missions[13].text = "You must occupy any 24 \r\ncountries and hold them \r\nfor your next turn.";
  for (MissionRecord& mission : missions) mission.available = true;
}

void ZarvoForm1::ClearMissions() {
  // An army outside the war holds no country from the start, so a mission against it would count
  // as fulfilled at the first TestWipeOutMissions. Its number is therefore kept out of the deal.
  for (Int16 k = 1; k <= kArmies; ++k) {
    armies[k].mission = 0;
    missions[k].available = armies[k].startCountries > 0;
  }
  for (int m = 7; m <= 13; ++m) missions[m].available = true;
}

// Needs playerCount and every startCountries of the new war, so cmdSetupOk_Click sets both first.
// The redraw comes to an end because the seven conquest missions are open to everybody and at most
// six armies draw, each taking one.
void ZarvoForm1::DealMissions() {
  ClearMissions();
  for (Int16 i = 1; i <= kArmies; ++i) {
    if (armies[i].startCountries <= 0) continue;
    Int16 m = 0;
    // Never oneself, never taken, and no wipe-out in a war of two.
    do {
      // Gives 1 to 13: a draw of 0.5 makes Int(6.5) = 6, hence mission 7.
      m = static_cast<Int16>(Int(13 * Env().random.Next()) + 1);
    } while (m == i || !missions[m].available || (m < 7 && playerCount < 3));
    armies[i].mission = m;
    missions[m].available = false;
  }
}

// Asks whether the army on turn holds its conquest now. cmdEnd_Click calls it right after
// NextArmy, so the countries have survived the turns of all the others, which is the "hold them
// for your next turn" of the texts. True means the win has been declared and the new turn must not
// start.
bool ZarvoForm1::TestHeldMission() {
  if (gameState == stGameOver || gameState == stFinished) {
    Timer2.SetEnabled(false);
    return false;
  }
  const Int16 army = currentArmy;
  auto holds = [&](Int16 continent) { return ArmyHoldsContinent(continent, army); };
  const char* won = nullptr;
  // The continent numbers follow from the texts: 1 North America, 2 South America, 3 Europe, 4
  // Africa, 5 Asia, 6 Australia. Mission 0 and the wipe-out missions fall to the default and win
  // nothing here.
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
      // The reinforcement is a third of the countries held, rounded down, with a floor of 3, so 8
      // or more means at least 24 countries: 23 / 3 is 7, 24 / 3 is 8. A change to that formula
      // changes this mission too.
      won = BaseReinforcement(army) >= 8 ? "24 countries." : nullptr;
      break;
    default:
      break;
  }
  if (!won) return false;
  DeclareMissionWin(won);
  return true;
}

// Looks at every army's mission, not only that of the army on turn, and declares the first holder
// in army order whose target has no country left.
void ZarvoForm1::TestWipeOutMissions() {
  if (gameState == stGameOver || gameState == stFinished) return;
  for (Int16 i = 1; i <= kArmies; ++i) {
    const Int16 target = armies[i].mission;
    // A base of 0 means the holder itself has no country, and a beaten army can't win. Targets
    // outside 1 to 6 are conquests or no mission at all.
    if (BaseReinforcement(i) <= 0 || target < 1 || target > 6) continue;
    bool gone = true;
    for (Int16 c = 1; c <= kCountries; ++c)
      if (owner[c] == target) gone = false;
    if (!gone) continue;
    // The target is gone, whoever took its last country: the mission holder wins now.
    Timer2.SetEnabled(false);
    pctInfo.SetBackColor(armies[i].color);
    backColor = armies[i].color;
    DrawArmyStrip();
    EnableTurnButtons(false);
    gameState = stGameOver;
    // This first call only starts the two-second wait. The text is printed by a later call, once
    // the state is stFinished, so victoryText may still be set below.
    ShowVictory();
    pctInfo.Cls();
    victoryText = armies[i].name + "\r\nhas WON THE GAME!\r\n\r\nBy wiping out \r\n" +
                  Trimmed(armies[target].name) + ".";
    return;
  }
}

// A human on turn reads the mission of the army on turn; while a computer army is on turn the
// player gets a random refusal instead. With missions off, ClearMissions has left every mission at
// 0, so the box shows the world conquest text whoever is on turn.
void ZarvoForm1::mnuMissionSee_Click() {
  const ArmyRecord& army = armies[currentArmy];
  if (army.kind == kHuman || !missionsOn) {
    MsgBox(army.name + ":\r\n" + missions[army.mission].text, rt::MsgButtons::Ok, "Missions");
    return;
  }
  struct Mockery {
    const char* title;
    rt::MsgIcon icon;
    const char* text;
  };
  // The order sets the odds, since the coin tosses below walk down the list from the top and stop
  // at the first success.
  static const Mockery kMockeries[] = {
      {"SPRUNG!", rt::MsgIcon::Information,
       "Ah Hah! Caught spying!\r\nYou must wait until it's your turn\r\nto see what your mission is!"},
      {"Stop peeking!", rt::MsgIcon::Exclamation,
       "NO! My mission!\r\nYou must wait until it's your turn\r\nto see what your mission is!"},
      {"Conspiracy.", rt::MsgIcon::Information,
       "This is classified information.\r\nIf I tell you, I will have to kill you.\r\nOr you could wait for "
       "your "
       "turn\r\nto see what your own mission is."},
      {"NO!", rt::MsgIcon::Information,
       "My mission! I finish it!\r\nYou just wait until your turn\r\nand finish your own mission!"},
      {"You intolerable species", rt::MsgIcon::None,
       "Spying is NOT tolerated in war!\r\nYour spies were all captured and executed. \r\nThey died slowly "
       "in one of "
       "our many torture chambers.\r\nLet that be a warning to you human scum!\r\nYour human armies will "
       "soon be "
       "exterminated,\r\nand our Kavlor world will be a better place\r\nfor computer players to live!"},
  };
  // Each step a fair coin: the chances are 1/2, 1/4, 1/8, 1/16 and 1/16.
  std::size_t chosen = 0;
  while (chosen < 4 && Int(2 * Env().random.Next()) != 1) ++chosen;
  // The walk stops at 4 at the latest, the last of the five entries. Draws of 0.2 and 0.7 give
  // Int(0.4) = 0 and Int(1.4) = 1, so the second entry is shown.
  const Mockery& m = kMockeries[chosen];
  MsgBox(m.text, rt::MsgButtons::Ok, m.title, m.icon);
}
