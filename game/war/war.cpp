// The war's own machinery: its timers, the start before the first war, the
// info panel, the buttons and the transfer rate, the board as the rules
// change it, and the four war options.

#include "game/war/war.h"
#include "runtime/base/translation.h"

#include <algorithm>

#include "runtime/forbidden.h"

namespace kavlor {

namespace {
// Shows nothing: the war of a test or of autoplay.
View& NullView() {
  static View none;
  return none;
}
}  // namespace

War::War(rt::Clock& clock, rt::Random& random, View* view, ComputerPlayers* computer)
    : clock_(clock), random_(random), view_(view ? view : &NullView()), computer_(computer) {
  for (rt::Timer* timer : {&timer1, &timer2}) {
    timer->SetClock(&clock_);
    timer->SetInterval(100);
  }
  timer1.name = "Timer1";
  timer2.name = "Timer2";
  timer1.onTimer = [this] { Tick(StepKind::Timer1); };
  timer2.onTimer = [this] { Tick(StepKind::Timer2); };
}

void War::SetView(View* view) { view_ = view ? view : &NullView(); }

void War::Start(WorldTable worldTable) {
  record_.Clear();
  undo_.clear();
  world = std::move(worldTable);
  countryColor.fill(kWhite);
  gameState = stIdle;
  attackForce = 0;
  transferRate = 1;
  cardMode = 1;
  maxCardValue = 50;
  EnableTurnButtons(false);
  ShowExchangeButtons(false);
  InitContinents();
  InitArmies();
  InitMissions();
  mayAttack = true;
  warSpeed = 100;
  diceInterval = 300;
  borderShowsColor = false;
  optimiseDefence = true;
  victoryShown = true;
}

void War::TakeUp(const WarData& data) {
  static_cast<WarData&>(*this) = data;
  record_.Clear();
  undo_.clear();
}

void War::TakeUp(const WarData& data, WarStatistics taken) {
  TakeUp(data);
  statistics = std::move(taken);
}

void War::HandToComputer(Int16 army, Int16 kind) {
  const Happening step(*this, StepKind::HandOver,
                       army * 8 + (kind == kExpertComputer ? kExpertComputer : kSmartComputer));
  undo_.clear();
  armies[army].kind = kind == kExpertComputer ? kExpertComputer : kSmartComputer;
  if (currentArmy == army && InProgress() && gameState != stSetup) StartComputerTurn();
}

bool War::HandToPlayer(Int16 army) {
  if (currentArmy == army && InProgress() && gameState != stSetup) return false;
  armies[army].kind = kHuman;
  return true;
}

// A declared war deals every country at once, before the deal is shown.
bool War::Dealt() const {
  return std::any_of(owner.begin() + 1, owner.begin() + kCountries + 1, [](Int16 army) { return army != 0; });
}

bool War::InProgress() const {
  const Int16 state = setupOpen ? savedState : gameState;
  return state != stGameOver && state != stFinished && Dealt();
}

void War::ShowAll() {
  view_->InfoColored();
  view_->InfoCleared();
  for (const InfoLine& line : info) view_->InfoPrinted(line);
  view_->BorderChanged();
  if (gameState == stSetup && !setupOpen) {
    // The deal under way: the countries dealt so far.
    view_->MapCleared();
    for (Int16 step = 1; step < dealStep && step <= kCountries; ++step)
      if (dealOrder[step] > 0) view_->CountryPainted(dealOrder[step]);
    view_->MapRefreshed();
  } else {
    view_->MapRepainted();
  }
  view_->DiceCleared();
  view_->DiceShown(1, 5);
  view_->CardsCleared();
  for (int slot = 1; slot <= kHandSize; ++slot) {
    const ShownCard& card = cardsShown[slot];
    if (card.kind != 0) view_->CardShown(card.kind, slot, card.kept, card.faceUp);
  }
  view_->CardsRefreshed();
  view_->ButtonsChanged();
  view_->RateShown();
  view_->UndoChanged();
}

// Timer1 serves the deal animation, the automatic battle rounds and the pause
// before the victory is shown; what a tick does depends on the game state.
void War::Timer1Tick() {
  switch (gameState) {
    case stSetup:
      DealTick();
      break;
    case stAutoBattle:
      AutoBattleTick();
      break;
    case stGameOver:
      // The two seconds are over: the second stage of the victory.
      timer1.SetEnabled(false);
      gameState = stFinished;
      ShowVictory();
      break;
    default:
      break;
  }
}

// A computer army's turn begins with its card check; Timer2 then takes its steps.
void War::StartComputerTurn() {
  if (Over()) {
    timer2.SetEnabled(false);
    return;
  }
  if (armies[currentArmy].kind == kHuman || !computer_) return;
  computer_->BeginTurn(*this);
  timer2.SetInterval(16 * warSpeed);
  timer2.SetEnabled(true);
}

// --- The info panel, on which every text of a turn appears line by line.

void War::InfoClear() {
  info.clear();
  view_->InfoCleared();
}

// A whole line is looked up here; the callers build the composed ones from templates.
void War::InfoPrint(std::string text, bool continues, bool bold, bool large) {
  info.push_back({rt::Tr(text), continues, bold, large});
  view_->InfoPrinted(info.back());
}

void War::SetInfoColor(rt::Color color) {
  infoColor = color;
  view_->InfoColored();
}

void War::SetBorder(rt::Color color) {
  border = color;
  view_->BorderChanged();
}

// --- Buttons

void War::EnableAttack(bool enabled) {
  buttons.attack = enabled;
  view_->ButtonsChanged();
}

void War::ShowExchangeButtons(bool visible) {
  buttons.exchange = visible && armies[currentArmy].kind == kHuman;
  view_->ButtonsChanged();
}

// --- The transfer rate. A click on the panel's rate is the player's choice,
// shown whether or not the rate may change.

void War::PickRate(Int16 rate) {
  const Happening step(*this, StepOf(CommandKind::PickRate), rate);
  shownRate = rate;
  view_->RateShown();
  if (ComputerTurnGuard()) return;
  transferRate = rate;
  if (gameState == stCardPanel) CloseCardPanel();
}

void War::ShowRate(Int16 rate) {
  if (shownRate != rate) PickRate(rate);
}

// The panel raises a click only for a rate it did not show; ALL must act
// whenever the computer selects it.
void War::SelectRateAll() { PickRate(kRateAll); }

// Selecting " 1" raises no click when it is selected already, so the rate is
// set as well: the panel and the rate always agree afterwards.
void War::ResetTransferRate() {
  ShowRate(1);
  transferRate = 1;
}

// --- The board: countries painted in their army's colour, and their counts.

void War::PaintCountry(Int16 country, rt::Color color) {
  countryColor[country] = color;
  view_->CountryPainted(country);
}

void War::ChangeCountryUnits(Int16 country, Int16 count) {
  const Int16 before = units[country];
  units[country] = count;
  view_->UnitsChanged(country, before);
}

void War::RepaintMap() { view_->MapRepainted(); }

// --- The four war options, from the Options menu or the setup panel.

void War::SetOptimiseDefence(bool on) {
  const Happening step(*this, StepKind::Option,
                       static_cast<int>(WarOption::OptimiseDefence) * 2 + (on ? 1 : 0));
  optimiseDefence = on;
}

void War::SetFastWar(bool on) {
  const Happening step(*this, StepKind::Option, static_cast<int>(WarOption::FastWar) * 2 + (on ? 1 : 0));
  warSpeed = on ? 12 : 100;
}

void War::SetFastDice(bool on) {
  const Happening step(*this, StepKind::Option, static_cast<int>(WarOption::FastDice) * 2 + (on ? 1 : 0));
  diceInterval = on ? 10 : 300;
  // The computer players' timer takes the new pace at once.
  timer2.SetInterval(diceInterval);
}

void War::SetBorderShowsColor(bool on) {
  const Happening step(*this, StepKind::Option,
                       static_cast<int>(WarOption::BorderShowsColor) * 2 + (on ? 1 : 0));
  if (!on) SetBorder(kLightGrey);
  borderShowsColor = on;
}

}  // namespace kavlor
