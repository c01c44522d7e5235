// The setup panel: opening it, its rules, Declare War and Cancel Set Up.

#include <charconv>

#include "game/model/vb_math.h"
#include "game/model/zarvo_form.h"

#include "runtime/forbidden.h"

namespace {
// The number a text box shows; 0 for anything else.
Int16 NumberIn(const rt::TextBox& box) {
  const std::string& text = box.Text();
  int value = 0;
  // The whole text must be a number: from_chars skips no leading blanks and accepts no plus sign,
  // so "12" gives 12 while "12a", " 12" and an empty box give 0.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? static_cast<Int16>(value) : 0;
}
}  // namespace

void ZarvoForm1::OpenSetupPanel() {
  // State and border colour are put aside before they are overwritten below; cmdSUPcncl_Click puts
  // them back.
  savedState = gameState;
  savedBackColor = backColor;
  // After a won war the border keeps the winner's colour behind the panel.
  if (gameState != stGameOver) backColor = kLightGrey;
  gameState = stSetup;
  caption = "Kavlor Set Up";
  tfRate1.SetValue(true);  // its Click sets the rate back to 1
  Setup.visible = true;
  for (Int16 k = 1; k <= kArmies; ++k) plrStrt[k].SetText(std::to_string(armies[k].startCountries));
  // Brings the option buttons in line with the current card mode. The three factors are the same
  // as in SetCardMode and must be changed in both places.
  switch (cardMode) {
    case 0:
      OptionNone.SetValue(true);
      UpDown7.enabled = maxCard.enabled = false;
      cardFactor = 1.2f;
      break;
    case 1:
      OptionFixed.SetValue(true);
      UpDown7.enabled = maxCard.enabled = false;
      cardFactor = 2.5f;
      break;
    default:
      OptionIncrease.SetValue(true);
      UpDown7.enabled = maxCard.enabled = true;
      cardFactor = 4.3f;
      break;
  }
  chkHidden.SetValue(cardsOpen ? rt::kUnchecked : rt::kChecked);
}

void ZarvoForm1::SetCardMode(Int16 mode) {
  cardMode = mode;
  // A maximum card value matters only when card values increase, and hiding cards only when there
  // are cards.
  UpDown7.enabled = maxCard.enabled = mode == 2;
  chkHidden.enabled = mode != 0;
  cardFactor = mode == 0 ? 1.2f : mode == 1 ? 2.5f : 4.3f;
}

Int16 ZarvoForm1::StartCountriesShown(Int16 army) const { return NumberIn(plrStrt[army]); }

// Adds up what the panel shows, not what the armies hold, so a box without a readable number
// counts as 0.
Int16 ZarvoForm1::SumStartCountries() const {
  Int16 sum = 0;
  for (Int16 k = 1; k <= kArmies; ++k) sum = static_cast<Int16>(sum + StartCountriesShown(k));
  return sum;
}

Int16 ZarvoForm1::CountPlayers() const {
  Int16 players = 0;
  for (Int16 k = 1; k <= kArmies; ++k)
    if (StartCountriesShown(k) > 0) ++players;
  return players;
}

// The six starting counts may sum to 42 at most: a step past that is taken back.
void ZarvoForm1::UpDown_Change(Int16 army) {
  const Int16 sum = SumStartCountries();
  const Int16 value = StartCountriesShown(army);
  // What this army may have if the other five keep theirs. With 10 here and a sum of 44, most is
  // 10 + 42 - 44 = 8, which brings the sum back to 42. While the sum is 42 or less, value never
  // exceeds most.
  const Int16 most = static_cast<Int16>(value + kCountries - sum);
  if (value > most) plrStrt[army].SetText(std::to_string(most));
  rt::PictureBox& box = pctArmyColor[army];
  box.Cls();
  // The box is read again because the line above may have lowered it. The X marks an army that
  // stays out of the war.
  if (StartCountriesShown(army) < 1) box.Print(" X");
}

// The only step that carries counts and player kinds from the panel to the armies. It runs after
// the checks in cmdSetupOk_Click, so a refused setup leaves the armies as they were. Neither of
// the first two buttons set means a smart computer.
void ZarvoForm1::ReadSetupPanel() {
  for (Int16 k = 1; k <= kArmies; ++k) {
    armies[k].startCountries = StartCountriesShown(k);
    armies[k].kind = optHuman[k].Value() ? kHuman : optAuto1[k].Value() ? kAverageComputer : kSmartComputer;
  }
}

// Checks the panel, then builds the war in a fixed order: armies, first army, speeds, countries,
// missions, screen, animation. Each refusal puts the old playerCount back, because the panel stays
// open and the old war may still be resumed.
void ZarvoForm1::cmdSetupOk_Click() {
  const Int16 oldPlayerCount = playerCount;
  playerCount = CountPlayers();
  if (playerCount <= 1) {
    MsgBox("You need more players than that.", rt::MsgButtons::Ok, "Setup");
    playerCount = oldPlayerCount;
    return;
  }
  // Every one of the 42 countries needs an owner, so a smaller sum is refused; UpDown_Change keeps
  // it from going higher.
  if (SumStartCountries() <= 41) {
    MsgBox("There are still some countries left.", rt::MsgButtons::Ok, "Setup");
    playerCount = oldPlayerCount;
    return;
  }
  if (cardMode == 2) maxCardValue = NumberIn(maxCard);
  cardsOpen = chkHidden.Value() == rt::kUnchecked;
  setValue = 4;
  // The panel selected " 1" when it opened, but its Click is ignored while a
  // computer army is on turn: the war starts with the rate the panel shows.
  ResetTransferRate();
  // Must come before the choice of the first army and both deals, which read startCountries from
  // the armies.
  ReadSetupPanel();

  rt::Random& random = Env().random;
  if (optPlr1.Value()) {
    currentArmy = 1;
    while (armies[currentArmy].startCountries == 0) ++currentArmy;
  } else {
    // Redraws until the army is in the war, which gives each player the same chance. At least two
    // armies have countries by now, so one will be found.
    do {
      currentArmy = static_cast<Int16>(Int(6 * random.Next()) + 1);
    } while (armies[currentArmy].startCountries == 0);
  }

  borderShowsColor = chkBorder.Value() == rt::kChecked;
  // This is a timer interval in milliseconds, so the smaller number is the faster war.
  warSpeed = chkFast.Value() == rt::kChecked ? 12 : 100;
  diceInterval = chkFastDice.Value() == rt::kChecked ? 10 : 300;
  DealCountries();
  if (chkMissions.Value() == rt::kChecked) {
    missionsOn = true;
    DealMissions();
  } else {
    missionsOn = false;
    ClearMissions();
  }
  limitSupplyLines = chkLimitMoves.Value() == rt::kChecked;

  pctInfo.SetBackColor(kWhite);
  pctInfo.Cls();
  backColor = kLightGrey;
  pctCards.Cls();
  pctDice.Cls();
  InfoPrint("Setting up the board...");

  conqueredThisTurn = false;
  Setup.visible = false;
  caption = "Kavlor";
  computerActing = false;
  victoryShown = false;
  mayAttack = true;
  ClearSupplyMarks();
  ClearHands();
  // Owners and deal order are already settled; the timer only paints them, one country per tick.
  // It comes last because the first tick needs the finished deal and a cleared board.
  StartDealAnimation();
}

// Takes the game back to where the panel interrupted it. Starting counts and player kinds need no
// undoing, since only ReadSetupPanel copies them to the armies.
void ZarvoForm1::cmdSUPcncl_Click() {
  Setup.visible = false;
  caption = "Kavlor";
  gameState = savedState;
  backColor = savedBackColor;
  Timer1.SetEnabled(savedTimer1);
  Timer2.SetEnabled(savedTimer2);
}
