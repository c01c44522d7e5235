#pragma once
// game/war: a war of Kavlor as plain data, and the commands that play it.
//
// Everything a war is lives in War as plain data (WarData): the world, the
// armies, who holds what and with how many units, the turn, the deal, the
// dice, the supply lines, the options, the cards, the missions and the
// computer players' bookkeeping; with it the two timers that pace it on the
// clock it is given, and its statistics. Anyone may read it (State()); it
// changes only through two doors. The player commands come from whoever
// shows the war (the window, the console, a host for its remote players) and
// are described in one table (commands.h); the war itself refuses what the
// button rule refuses. The computer players (game/computer), given to the war
// as its ComputerPlayers, choose their steps and take them at the computer
// door. What a change shows goes out through the View (view.h).
//
// May see: game/rules, runtime/base (clock, random, number texts),
// runtime/raster (colours). Never: runtime/forms, runtime/qt, game/window,
// game/board, game/console. The build links it with nothing else.

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "game/rules/tables.h"
#include "game/rules/world_file.h"
#include "game/war/command.h"
#include "game/war/game_state.h"
#include "game/war/statistics.h"
#include "game/war/view.h"
#include "game/war/war_record.h"
#include "runtime/base/clock.h"
#include "runtime/base/random.h"

namespace kavlor {

// The rates of the transfer panel, the last ALL.
inline constexpr Int16 kRateAll = 9999;
inline constexpr std::array<Int16, 7> kTransferRates = {1, 2, 5, 10, 20, 50, kRateAll};
constexpr bool IsTransferRate(std::int64_t rate) {
  for (Int16 r : kTransferRates)
    if (rate == r) return true;
  return false;
}

// The colour the window's border has before a war gives it one.
inline constexpr rt::Color kPlainBorder = 0xC8D0D4;

// The world and the armies.
struct WorldTables {
  WorldTable world;
  OneBased<ContinentRecord, kContinents> continents;
  std::array<Int16, kContinents> continentOrder{};
  OneBased<ArmyRecord, kArmies> armies;
  OneBased<Int16, kCountrySlots> owner{};
  OneBased<Int16, kCountrySlots> units{};  // changed during a war only through ChangeCountryUnits
  OneBased<rt::Color, kCountrySlots> countryColor{};
};

// The variables of a war and of the turn on hand.
struct WarState {
  Int16 gameState = stIdle;
  Int16 currentArmy = 0;
  Int16 playerCount = 6;
  Int16 unitsToPlace = 0;
  Int16 transferRate = 1;
  Int16 shownRate = 0;  // the rate the transfer panel shows (0: none yet); a click there may be refused
  Int16 sourceCountry = 0;
  Int16 targetCountry = 0;
  Int16 attackForce = 0;
  Int16 retreatCount = 0;
  bool mayAttack = true;
  Int16 computerClick = 0;  // the country the computer player on turn has chosen
  bool victoryShown = true;
  std::string victoryText;
  bool setupOpen = false;  // New war has opened the setup panel; the war waits
  // What Cancel Set Up restores.
  Int16 savedState = stIdle;
  rt::Color savedBorder = kPlainBorder;
  bool savedTimer1 = false, savedTimer2 = false;
  bool operator==(const WarState&) const = default;
};

// What the war shows besides the board.
struct ScreenState {
  rt::Color border = kPlainBorder;  // the window round the map
  std::vector<InfoLine> info;       // the info panel since it was last cleared
  rt::Color infoColor = kWhite;
  struct Buttons {
    bool attack = false, move = false, pass = false;
    bool exchange = false;  // Exchange and Cancel of the card box
    bool operator==(const Buttons&) const = default;
  } buttons;
  // The dice box: the faces as they were thrown, before sorting (1 to 3 the
  // attacker's, 4 and 5 the defender's; 0 none).
  OneBased<Int16, 6> diceShown{};
  // The card box: what each slot shows since it was last cleared.
  struct ShownCard {
    Int16 kind = 0;  // 0: the slot is empty
    bool kept = true, faceUp = false;
    bool operator==(const ShownCard&) const = default;
  };
  OneBased<ShownCard, kHandSize> cardsShown{};
  bool operator==(const ScreenState&) const = default;
};

// The dice of the last battle round.
struct DiceState {
  OneBased<Int16, 6> dice{};  // 1 to 3 the attacker's, 4 and 5 the defender's; 0 not thrown
  bool operator==(const DiceState&) const = default;
};

// The supply-line rule of the current turn.
struct SupplyState {
  // 0 not supplied this turn; 1 supplied from an unmarked country; 2 supplied
  // from a marked one, or its allowance of 5 is used up.
  OneBased<Int16, kCountrySlots> supplyMark{};
  OneBased<Int16, kCountrySlots> supplyMoved{};  // sent out while marked 1
  bool operator==(const SupplyState&) const = default;
};

// The deal of a new war.
struct DealState {
  OneBased<Int16, kCountrySlots> dealOrder{};  // the countries in the order they were dealt
  Int16 dealStep = 0;
  bool operator==(const DealState&) const = default;
};

// The options of a war, chosen on the setup panel and in the Options menu.
struct WarOptions {
  Int16 cardMode = 1;  // 0 none, 1 fixed, 2 increasing
  Int16 maxCardValue = 50;
  bool missionsOn = false;
  bool limitSupplyLines = false;
  Int16 warSpeed = 100;      // ms; 12 with Fast war
  Int16 diceInterval = 300;  // ms; 10 with Fast Dice
  bool optimiseDefence = true;
  bool borderShowsColor = false;
  bool operator==(const WarOptions&) const = default;
};

// Card kinds.
inline constexpr Int16 kNoCard = 0, kArtillery = 1, kInfantry = 2, kCavalry = 3, kWild = 4;
// A card of another player's, as a screen that follows a war from elsewhere sees it.
inline constexpr Int16 kHiddenCard = 5;

struct CardState {
  Int16 setValue = 4;
  bool cardsOpen = false;
  bool conqueredThisTurn = false;
  float cardFactor = 2.5f;
  OneBased<Int16, 4> deckCount{};  // the cards of each kind still in the deck
  bool operator==(const CardState&) const = default;
};

struct MissionRecord {
  std::string text;
  bool available = true;
  bool operator==(const MissionRecord&) const = default;
};

struct MissionState {
  std::array<MissionRecord, 14> missions;  // 0: no mission; 1 to 6: wipe out that army; 7 to 13: hold
  bool operator==(const MissionState&) const = default;
};

// What the computer players carry from one tick of Timer2 to the next.
struct ComputerState {
  Int16 targetContinent = 0;  // the continent the next smart attack goes into; 0 none
  Int16 nextDestination = 0;  // the second destination of a split move; 0 none
  Int16 moveAmount = 0;       // the units of each leg of a split move
  bool moveOn = false;        // plan another move from the destination reached
  // The card check's copy of the hand, highest first, and where the set it
  // found begins in it; the pick of the set's cards reads both.
  OneBased<Int16, kHandSize> sortedHand{};
  Int16 setStart = 0;
  bool operator==(const ComputerState&) const = default;
};

// What the setup panel says when Declare War is pressed.
struct WarSetup {
  std::array<Int16, kArmies> startCountries{};
  std::array<Int16, kArmies> kinds{};
  Int16 maxCardValue = 50;  // read with increasing cards only
  bool cardsOpen = false;
  bool playerOneFirst = false;
  bool missions = false;
  bool limitSupplyLines = true;
  bool fastWar = false;
  bool fastDice = false;
  bool borderShowsColor = false;
};

// Everything a war is, as plain data: what a war file keeps, what a screen
// that follows a war receives, and what a player reading ahead may copy.
struct WarData : WorldTables,
                 WarState,
                 ScreenState,
                 DealState,
                 DiceState,
                 SupplyState,
                 WarOptions,
                 CardState,
                 MissionState,
                 ComputerState {};

// Blanks in `war` what `army` may not know: the other armies' hands (card
// backs, unless cards are played open) and missions, and the deck's make-up.
void HideSecretsFrom(WarData& war, Int16 army);
// The same, and what the screen shows of them: the card box in another
// army's turn and a computer's sorted hand; what a screen for `army` is sent.
void HideScreenSecretsFrom(WarData& war, Int16 army);

class War;
enum class Taking;  // war_file.h
struct CommandRow;  // commands.h

// Who plays the computer armies: the card check that opens their turn, and
// their step at each tick of Timer2 (game/computer). A war without them
// leaves a computer army's turn waiting, as a war of humans never needs them.
class ComputerPlayers {
 public:
  virtual ~ComputerPlayers() = default;
  virtual void BeginTurn(War& war) = 0;
  virtual void Step(War& war) = 0;
};

// Where a computer player's turn goes on at its next step (War::ComputerNext).
enum class ComputerStep : std::uint8_t {
  Place,       // its units to place (its card check found no set, or it traded)
  PickCards,   // the set its card check found, card by card
  Exchange,    // the set picked: trade it
  Attack,      // the next tick presses Attack
  MoveTarget,  // choose where to move to
  Pass,        // the next tick passes
};

// A war. Its state is read through State() and changed only through its two
// doors: the player commands (Give and the nine commands), which keep the
// button rule themselves, and the computer door, whose steps the computer
// players take on their own turns.
class War : private WarData {
 public:
  // The war paces itself with two timers on `clock` and draws every chance
  // from `random`; `view` (none: nothing is shown) sees what happens, and
  // `computer` plays the computer armies.
  War(rt::Clock& clock, rt::Random& random, View* view = nullptr, ComputerPlayers* computer = nullptr);
  War(const War&) = delete;
  War& operator=(const War&) = delete;

  void SetView(View* view);
  View& Shown() { return *view_; }
  rt::Random& Random() { return random_; }
  ComputerPlayers* Computers() const { return computer_; }

  // --- Reading the war
  const WarData& State() const { return *this; }
  const WarStatistics& Statistics() const { return statistics; }
  // Timer1 runs the deal, the automatic battle rounds and the pause before the
  // victory; Timer2 is the computer players' step.
  const rt::Timer& Timer1() const { return timer1; }
  const rt::Timer& Timer2() const { return timer2; }
  // The program that runs the war lists its timers, watches their ticks and
  // stops them when it closes; the rules alone start them.
  rt::Timer& Timer1() { return timer1; }
  rt::Timer& Timer2() { return timer2; }
  rt::Random::State RandomState() const { return random_.Save(); }
  std::int64_t Now() const { return clock_.Now(); }
  // How the war began and what happened since (war_record.h); not kept for a
  // war taken up without one, or changed by a computer player's door from
  // outside its turn, or ticked within another step.
  const WarRecord& Record() const { return record_; }
  void SetRecord(WarRecord record) { record_ = std::move(record); }

  bool AreNeighbours(Int16 a, Int16 b) const;
  bool BordersArmy(Int16 country, Int16 army) const;
  bool ArmyHoldsContinent(Int16 continent, Int16 army) const;
  bool HoldsContinent(Int16 continent) const { return ArmyHoldsContinent(continent, currentArmy); }
  bool HoldsThirdContinent(Int16 k1, Int16 k2, Int16 army) const;
  Int16 ContinentOf(Int16 country) const;
  Int16 BaseReinforcement(Int16 army) const;
  Int16 ContinentBonus() const;
  Int16 ReinforcementCount() const;
  // The war has been won: nothing but a new war goes on from here.
  bool Over() const { return gameState == stGameOver || gameState == stFinished; }
  // A war has been declared: its countries are dealt (won or not).
  bool Dealt() const;
  // A war has been declared and not yet won (it may wait behind the setup panel).
  bool InProgress() const;
  Int16 ValueOfSet(Int16 a, Int16 b, Int16 c) const;
  // The worth of the three cards picked in the card box; 0 unless three are picked.
  Int16 PickedSetValue() const;
  // What a human is asked before a trade of that worth.
  static std::string TradeQuestion(Int16 value);

  // Tells the view everything again, as after the war was taken up from a
  // file: the info panel, the border, the map as far as it is dealt, the
  // army strip, the dice and cards as last shown, the buttons and the rate.
  void ShowAll();

  // --- The start: the world read, the tables built, nothing at war.
  void Start(WorldTable worldTable);
  // The war becomes `data`, as a war file is taken up or a position set up;
  // its timers, generator and statistics stay. The view is told nothing.
  void TakeUp(const WarData& data);
  void TakeUp(const WarData& data, WarStatistics statistics);

  // --- The setup panel
  void OpenSetup();    // New war: the war waits, its timers stopped, while the panel is open
  void CancelSetup();  // Cancel Set Up: the war goes on as it was
  void SetCardMode(Int16 mode);
  void Declare(const WarSetup& setup);  // Declare War: the deal begins

  // --- The four war options
  void SetOptimiseDefence(bool on);
  void SetFastWar(bool on);
  void SetFastDice(bool on);
  void SetBorderShowsColor(bool on);

  // --- The player door: the turn buttons, the map, the transfer panel, the
  // card box. A press the button rule refuses (a greyed or hidden button)
  // changes nothing, whoever sends it; a human's press in a computer
  // player's turn changes nothing either, but a click on the map acts on
  // the country that player chose last, as it always has.
  bool Allows(const Command& command) const;
  void Give(const Command& command);
  void ClickMap(Int16 country);  // 0: over no country
  void DoubleClickMap(Int16 country);
  void Attack() { Give({CommandKind::Attack}); }
  void Move() { Give({CommandKind::Move}); }
  void Pass() { Give({CommandKind::Pass}); }
  void PickRate(Int16 rate);
  void ClickCards(int x);  // x pixels from the card box's left
  void Exchange() { Give({CommandKind::Exchange}); }
  void CancelCards() { Give({CommandKind::CancelCards}); }

  // --- Undo: a human army on turn takes back its placements and moves, one
  // at a time, back to its last battle or card trade (whose dice and cards
  // stay); a war played over the network has none (SetUndoable).
  bool MayUndo() const;
  void Undo();
  void SetUndoable(bool undoable);

  // An army's seat is handed to a computer player of strength `kind` (smart
  // or expert), which takes up the turn at once when it is that army's.
  void HandToComputer(Int16 army, Int16 kind = kSmartComputer);
  // The army is a human player's again; false (and nothing changes) while a
  // computer plays its turn, which it finishes first.
  bool HandToPlayer(Int16 army);

  // --- The computer door: what the computer player on turn does, and how it
  // paces itself on Timer2.
  bool ComputerTurnGuard() const { return armies[currentArmy].kind != kHuman && !computerActing_; }
  void ComputerChoose(Int16 country);  // the country its next click acts on
  void ComputerClick(Int16 country);   // chosen, and clicked
  void ComputerPress(CommandKind button);
  void ComputerPlaceAll(Int16 country);           // the panel shows ALL, and every unit goes there
  void ComputerPlace(Int16 country, Int16 rate);  // `rate` units there, the panel left as it shows
  void ComputerSetRate(Int16 rate);               // the rate in force, the panel left as it shows
  void ComputerShowRateAll();                     // the panel shows ALL, and the rate follows it
  void ComputerMoveFrom(Int16 country);           // the source of its next move
  void ComputerNext(ComputerStep step);           // where its turn goes on at the next step
  void ComputerCheckCards();                      // its card check begins: no card is picked
  void ComputerPickCard(int slot);                // a card of its set, shown face up as it is picked
  void ComputerKeep(const ComputerState& notes);  // what it carries to its next step
  void ComputerPace(int intervalMs);              // Timer2's interval
  void ComputerTimer(bool enabled);               // Timer2 on or off

 private:
  friend void OpenWar(War&, std::string_view, const std::string&, Taking);
  friend const std::array<CommandRow, 9>& CommandTable();
  friend class WarReplay;

  // One step from outside the rules, noted in the record as it ends; steps
  // within it are its own.
  class Happening {
   public:
    Happening(War& war, StepKind kind, std::int32_t argument = 0);
    ~Happening();
    Happening(const Happening&) = delete;
    Happening& operator=(const Happening&) = delete;

   private:
    War& war_;
    bool outer_;
    StepKind kind_;
    std::int32_t argument_;
    std::uint64_t generatedBefore_ = 0, screenBefore_ = 0;
    std::deque<double> queuedBefore_;
  };
  // A change the record cannot hold: it is no longer kept.
  void FromOutside() {
    if (depth_ == 0) record_.Clear();
  }
  void Tick(StepKind timer);

  // The war as it stood before a command that may be taken back.
  struct UndoPoint {
    WarData data;
    bool timer1 = false, timer2 = false;
    int interval1 = 0, interval2 = 0;
    std::size_t steps = 0;
    std::uint64_t generatedMark = 0;
  };
  // What no undo may reach behind: a battle's dice, a trade, another turn.
  struct Barrier {
    std::uint64_t generated = 0;
    std::size_t queued = 0, samples = 0;
    int setsTraded = 0;
    Int16 army = 0;
    bool operator==(const Barrier&) const = default;
  };
  Barrier BarrierNow() const;
  bool KeepsUndo() const;

  // --- The rules the commands share
  void DoAttack();
  void DoMove();
  void DoPass();
  void DoExchange();
  void DoCancelCards();
  void SampleBoard(bool turnBegins = true);
  void ShowRate(Int16 rate);  // the panel selects `rate`, which clicks it when it was not selected
  void SelectRateAll();       // the panel shows ALL and the click is made even if it did
  void ResetTransferRate();   // " 1" shown and the rate 1, whatever the click did
  void ChangeCountryUnits(Int16 country, Int16 count);
  void PaintCountry(Int16 country, rt::Color color);
  void RepaintMap();
  void EnableTurnButtons(bool enabled);
  void EnableAttack(bool enabled);
  void ShowExchangeButtons(bool visible);
  void ResetCardPicks();
  void CheckFullHand();
  void DrawCard(Int16 kind, int slot, bool kept);
  void ClearCardBox();
  void ClearDiceBox();
  void ShowDice(int first, int last);
  void TestVictory(Int16 army);
  void InfoClear();
  void InfoPrint(std::string text, bool continues = false, bool bold = false, bool large = false);
  void SetInfoColor(rt::Color color);
  void SetBorder(rt::Color color);
  void InitContinents();
  void InitArmies();
  void InitMissions();
  void ClearMissions();
  void DealMissions();
  void DealCountries();
  bool NoContinentHeldWhole() const;
  void ClearHands();
  void RebuildDeck();
  void AwardCard();
  void AddCardToHand(Int16 kind);
  void DrawHand();
  void ShowPlacingInfo(bool firstTurn = false);
  void PrintPlacingText(bool firstTurn);
  void PlaceUnits(Int16 country);
  void DispatchMapClick(Int16 country);
  void ApplyIdleButtonRule();
  void PickDefender(Int16 country);
  void PickFirstAttacker(Int16 country);
  void AddAttacker(Int16 country);
  void BattleClick(Int16 country);
  void RetreatClick(Int16 country);
  void StopAutoBattle();
  void AutoBattleTick();
  Int16 ThrowDie();
  void FightRound();
  void ThrowDice();
  Int16 ResolveDice();
  void SortDice(int first, int last);
  void CountDice();
  void PickMoveTarget(Int16 country);
  void PickMoveSource(Int16 country);
  void PickMoreSource(Int16 country);
  void TransferUnits();
  Int16 LimitSupply(Int16 amount);
  void MoveUnits(Int16 amount);
  void ClearSupplyMarks();
  void CardPanelClick(int x);
  void TogglePick(int x);
  void CloseCardPanel();
  void NextArmy();
  bool TestHeldMission();
  void TestWipeOutMissions();
  void TestDomination(Int16 army);
  void DeclareMissionWin(const std::string& text);
  void ShowVictory();
  void StartDealAnimation();
  void DealTick();
  void StartComputerTurn();
  void Timer1Tick();

  rt::Clock& clock_;
  rt::Random& random_;
  View* view_;
  ComputerPlayers* computer_;
  rt::Timer timer1, timer2;
  WarStatistics statistics;
  // A computer player's own press under way, let through the turn guard.
  bool computerActing_ = false;
  WarRecord record_;
  int depth_ = 0;                  // the steps under way, the outermost one recorded
  std::uint64_t screenDrawn_ = 0;  // numbers the view drew for the victory picture
  std::vector<UndoPoint> undo_;
  bool undoable_ = true;
};

}  // namespace kavlor
