#pragma once
// ZarvoForm1, the main window, is the whole game: it owns every table and
// variable of a war, and every game operation is one of its member functions.
// The members are defined in the files of the subsystem they belong to:
//   game/model    world data, tables and state
//   game/window   start-up, map clicks, timers, the design of the controls
//   game/flow     the deal, reinforcement, attack, movement, missions
//   game/computer the computer players
//   game/board    painting, hit testing, layout, the info panel
//   game/shell    the war options
// The controls are runtime models declared in window/form_design.cpp and
// window/setup_panel_design.cpp, so the same form runs in a window, in the
// headless console and in tests.

#include <string>
#include <string_view>

#include "game/model/game_state.h"
#include "game/model/tables.h"
#include "game/model/world_file.h"
#include "runtime/forms/form.h"

class AboutBox;
namespace rt {
class ShellService;
class HelpService;
}  // namespace rt

// The hidden form that holds the pictures the board is cut from.
class Mask4 : public rt::Form {
 public:
  explicit Mask4(rt::Environment& env);
  rt::PictureBox pctMsk;    // the country silhouettes, white on black
  rt::PictureBox Picture1;  // the dice faces and the large cards
  rt::PictureBox Picture2;  // the small cards of the army strip
  rt::PictureBox Picture3;  // the army strip's background
  rt::PictureBox pctWin;    // the victory picture
};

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
  Int16 sourceCountry = 0;
  Int16 targetCountry = 0;
  Int16 attackForce = 0;
  Int16 retreatCount = 0;
  bool mayAttack = true;
  bool computerActing = false;
  Int16 computerClick = 0;       // the country a computer player clicks next
  Int16 mouseX = 0, mouseY = 0;  // the last pointer position over the map, in map pixels
  bool victoryShown = true;
  std::string victoryText;
  // What Cancel Set Up restores.
  Int16 savedState = stIdle;
  rt::Color savedBackColor = 0;
  bool savedTimer1 = false, savedTimer2 = false;
};

// The dice of the last battle round.
struct DiceState {
  OneBased<Int16, 6> dice{};  // 1 to 3 the attacker's, 4 and 5 the defender's; 0 not thrown
  struct Place {
    Int16 x = 0, y = 0;
  };
  OneBased<Place, 5> dicePos{};  // top-left corner of each die in the dice box
};

// The supply-line rule of the current turn.
struct SupplyState {
  // 0 not supplied this turn; 1 supplied from an unmarked country; 2 supplied
  // from a marked one, or its allowance of 5 is used up.
  OneBased<Int16, kCountrySlots> supplyMark{};
  OneBased<Int16, kCountrySlots> supplyMoved{};  // sent out while marked 1
};

// The deal of a new war.
struct DealState {
  OneBased<Int16, kCountrySlots> dealOrder{};  // the countries in the order they were dealt
  Int16 dealStep = 0;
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
};

// Card kinds.
inline constexpr Int16 kNoCard = 0, kArtillery = 1, kInfantry = 2, kCavalry = 3, kWild = 4;

struct CardState {
  Int16 setValue = 4;
  bool cardsOpen = false;
  bool conqueredThisTurn = false;
  float cardFactor = 2.5f;
  OneBased<Int16, 4> deckCount{};  // the cards of each kind still in the deck
  struct Place {
    Int16 x = 0, y = 0;
  };
  OneBased<Place, kHandSize> cardPos{};  // the hand's slots in the card box
  Int16 cardMouseX = 0;                  // the last pointer x over the card box
};

struct MissionRecord {
  std::string text;
  bool available = true;
};

struct MissionState {
  std::array<MissionRecord, 14> missions;  // 0: no mission; 1 to 6: wipe out that army; 7 to 13: hold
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
};

// The desktop services the Help menu reaches; set by the program before the
// window shows. Unset, the commands do nothing.
struct HelpMenuServices {
  rt::ShellService* shell = nullptr;
  rt::HelpService* help = nullptr;
  AboutBox* about = nullptr;
};

class ZarvoForm1 : public rt::Form,
                   public WorldTables,
                   public WarState,
                   public DealState,
                   public DiceState,
                   public SupplyState,
                   public WarOptions,
                   public CardState,
                   public MissionState,
                   public ComputerState {
 public:
  explicit ZarvoForm1(rt::Environment& env);

  // Non-zero when the program has to end, such as after a damaged world.
  int ExitCode() const { return exitCode_; }

  // --- World data and tables
  void LoadWorld();
  void InitContinents();
  void InitArmies();
  bool AreNeighbours(Int16 a, Int16 b) const;
  bool BordersArmy(Int16 country, Int16 army) const;
  bool ArmyHoldsContinent(Int16 continent, Int16 army) const;
  bool HoldsContinent(Int16 continent) const { return ArmyHoldsContinent(continent, currentArmy); }
  bool HoldsThirdContinent(Int16 k1, Int16 k2, Int16 army) const;
  Int16 ContinentOf(Int16 country) const;

  // --- Start-up and map clicks
  void Form_Load();
  void mnuFileNew_Click();
  void mnuFileExit_Click();
  void mnuHelpContents_Click();
  void mnuHelpIndex_Click();
  void mnuHelpHome_Click();
  void mnuHelpAbout_Click();
  HelpMenuServices helpServices;
  void Form_QueryUnload(bool& cancel);
  void Timer1_Timer();
  void Map1_Click();
  void Map1_DblClick();
  void DispatchMapClick(Int16 country);
  void EnableTurnButtons(bool enabled);
  void ApplyIdleButtonRule();
  // A human's button presses are ignored while a computer player has the turn.
  bool ComputerTurnGuard() const { return armies[currentArmy].kind != kHuman && !computerActing; }

  // --- New war: the setup panel, the deal
  void OpenSetupPanel();
  void cmdSetupOk_Click();  // Declare War
  void cmdSUPcncl_Click();  // Cancel Set Up
  void UpDown_Change(Int16 army);
  void SetCardMode(Int16 mode);
  void ReadSetupPanel();
  Int16 CountPlayers() const;
  Int16 SumStartCountries() const;
  Int16 StartCountriesShown(Int16 army) const;
  void DealCountries();
  bool NoContinentHeldWhole() const;
  void StartDealAnimation();
  void DealTick();

  // --- Reinforcement
  Int16 BaseReinforcement(Int16 army) const;
  Int16 ContinentBonus() const;
  Int16 ReinforcementCount() const;
  void ShowPlacingInfo(bool firstTurn = false);
  void PrintPlacingText(bool firstTurn);
  void PlaceUnits(Int16 country);

  // --- The four war options, from the Options menu or the setup panel
  void ToggleOptimiseDefence();
  void ToggleFastWar();
  void ToggleFastDice();
  void ToggleBorderColor();
  void WireOptions();  // the menu items and the check boxes to the handlers

  // --- The info panel
  void InfoPrint(std::string_view text, rt::PrintEnd end = rt::PrintEnd::NewLine, bool bold = false);

  // --- Cards: the deck, the hands, the army strip
  void InitCardPositions();
  void ClearHands();
  void RebuildDeck();
  void AwardCard();
  void AddCardToHand(Int16 kind);
  void DrawCard(Int16 kind, int slot, bool kept);
  void DrawHand();
  void DrawArmyStrip();
  void DrawStripEntry(Int16 army, int place);

  // --- Cards: the exchange
  void pctCards_MouseMove(const rt::MouseEvent& e);
  void pctCards_Click();
  void CardPanelClick();
  void TogglePick();
  void ResetCardPicks();
  void ShowExchangeButtons(bool visible);
  Int16 ValueOfSet(Int16 a, Int16 b, Int16 c) const;
  void cmdExchange_Click();
  void cmdCardCncl_Click();
  void CloseCardPanel();
  void CheckFullHand();

  // --- Missions
  void InitMissions();
  void ClearMissions();
  void DealMissions();
  bool TestHeldMission();
  void TestWipeOutMissions();
  void mnuMissionSee_Click();

  // --- Battle
  void cmdAttack_Click();  // the Attack command
  void InitDicePositions();
  Int16 ThrowDie();
  void FightRound();
  void ThrowDice();
  Int16 ResolveDice();
  void SortDice(int first, int last);
  void DrawDice(int first, int last);

  // --- Attack
  void PickDefender(Int16 country);
  void PickFirstAttacker(Int16 country);
  void AddAttacker(Int16 country);
  void BattleClick(Int16 country);
  void RetreatClick(Int16 country);
  void StopAutoBattle();
  void AutoBattleTick();

  // --- Movement
  void cmdMove_Click();  // the Move command
  void PickMoveTarget(Int16 country);
  void PickMoveSource(Int16 country);
  void PickMoreSource(Int16 country);
  void TransferUnits();
  Int16 LimitSupply(Int16 amount);
  void MoveUnits(Int16 amount);
  void ClearSupplyMarks();

  // --- End of turn and victory
  void cmdEnd_Click();  // the Pass command
  void NextArmy();
  void TestVictory(Int16 army);
  void TestDomination(Int16 army);
  void DeclareMissionWin(const std::string& text);
  void ShowVictory();

  // --- Computer players: the turn driver
  void StartComputerTurn();
  void ComputerTick();  // the Timer event of Timer2
  void ClickCountry(Int16 country);
  void PressAttack();
  void ComputerPass();
  void LaunchAttack();
  void AttackAgain();
  void AfterBattle();
  void MoveSourceStep();

  // --- Computer players: measures of the board
  Int16 AverageUnits() const;
  Int16 ReferenceSize() const;
  bool HasHostileNeighbour(Int16 country, Int16 army, Int16 excluded) const;
  bool HostileNeighbourIn(Int16 continent, Int16 country, Int16 army) const;
  bool IsBorderCountry(Int16 country) const;
  Int16 FirstOwnNeighbour(Int16 country, Int16 army) const;
  bool IsSheltered(Int16 country) const;
  Int16 StrongestThreat(Int16 continent, int borderIndex) const;
  Int16 PlacementAdvantage(Int16 country) const;
  Int16 ExposureScore(Int16 country) const;
  bool IsMissionContinent(Int16 continent, Int16 army) const;
  std::int32_t ContinentValue(Int16 continent, Int16 army, Int16 base);

  // --- Computer players: placement, attacks, moves, cards
  void RandomPlacement();
  void SmartPlacement();
  void PlaceRemainder();
  bool PlaceForContinents();
  bool PlaceInContinent(Int16 continent);
  void PlaceAll(Int16 country);
  void PlaceWithRate(Int16 country, Int16 rate);
  void SelectRateAll();
  Int16 NeighbourDraw(Int16 country);
  void AverageChooseTarget();
  void SmartChooseTarget();
  bool TargetInContinent();
  bool TargetWeakest();
  void AverageChooseAttackers();
  void SmartChooseAttackers();
  void GatherAttackers();
  bool KeepAttacking() const;
  void FollowUpMove();
  void StartComputerMove();
  void ChooseMoveDestination();
  void ClickMoveSource();
  void ComputerCardCheck();
  void ShowCheckingCards();
  void PickCardsForSet();

  // --- Painting and hit testing
  void PaintCountry(Int16 country, rt::Color color);
  rt::Color LabelColor(Int16 country) const;
  void DrawUnitLabel(Int16 country, rt::Color color);
  void ChangeCountryUnits(Int16 country, Int16 count);
  void RepaintMap();
  Int16 CountryAtPoint(int x, int y) const;
  bool PointInCountry(int x, int y, Int16 country) const;
  bool InLabelZone(int x, int y, Int16 country) const;
  void Map1_MouseMove(const rt::MouseEvent& e);

  // --- Layout, scrolling and the transfer rate
  void InitialLayout();
  void LayoutWindow();
  void ScrollMap(const rt::ScrollBar& bar);
  void Form_MouseWheel(int delta, bool horizontal);
  void SetTransferRate(Int16 rate);
  void ResetTransferRate();  // selects " 1" and sets the rate to 1

  // --- Controls
  Mask4 mask4;
  rt::PictureBox Picture1;  // the viewport
  rt::PictureBox Map1;
  rt::PictureBox pctDice;
  rt::PictureBox pctCards;
  rt::PictureBox pctTransfer;
  rt::OptionButton tfRate1, tfRate2, tfRate5, tfRate10, tfRate20, tfRate50, tfRateAll;
  rt::CommandButton cmdAttack, cmdMove, cmdEnd;
  rt::PictureBox pctInfo;
  rt::CommandButton cmdExchange, cmdCardCncl;
  rt::PictureBox Setup;  // the setup panel
  OneBased<rt::Frame, kArmies> fraPlayer;
  OneBased<rt::PictureBox, kArmies> pctArmyColor;                    // pctRed, pctGreen, ... pctGrey
  OneBased<rt::TextBox, kArmies> plrStrt;                            // plrStrt1 ... plrStrt6
  OneBased<rt::UpDown, kArmies> UpDown;                              // UpDown1 ... UpDown6
  OneBased<rt::OptionButton, kArmies> optHuman, optAuto1, optAuto2;  // optHuman1, optAuto11, optAuto21, ...
  rt::Frame fraCards;
  rt::OptionButton OptionNone, OptionFixed, OptionIncrease;
  rt::Label lblMaximum;
  rt::TextBox maxCard;
  rt::UpDown UpDown7;
  rt::CheckBox chkHidden;
  rt::Frame fraOptions;
  rt::CheckBox chkMissions, chkLimitMoves, chkOpDice, chkFast, chkFastDice, chkBorder;
  rt::Frame fraFirst;
  rt::OptionButton optRandom, optPlr1;
  rt::CommandButton cmdSetupOk, cmdSUPcncl;
  rt::ScrollBar HScroll1{rt::Orientation::Horizontal};
  rt::ScrollBar VScroll1{rt::Orientation::Vertical};
  rt::Timer Timer1, Timer2;
  rt::MenuItem mnuFile, mnuFileNew, mnuFileExit;
  rt::MenuItem mnuOptions, mnuOptDiceOff, optnFastWar, mnuDiceFast, optnBrdrClr;
  rt::MenuItem mnuMission, mnuMissionSee;
  rt::MenuItem mnuHelp, mnuHelpContents, mnuHelpIndex, mnuHelpSep1, mnuHelpHome, mnuHelpSep2, mnuHelpAbout;

 private:
  void DeclareControls();
  void DeclareSetupPanel();
  void WireSetupPanel();
  void WireEvents();
  void Fail(const std::string& message);

  int exitCode_ = 0;
  bool quitting_ = false;  // the user has said yes to quitting
};
