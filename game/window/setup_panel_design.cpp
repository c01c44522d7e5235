// The setup panel's controls: a box for each army, the card and war options,
// the choice of the first player, and the two buttons.

#include "game/window/zarvo_form.h"
#include "runtime/base/translation.h"

#include "runtime/forbidden.h"

namespace kavlor {

namespace {

// Lays out the panel at fixed positions and connects it to the form. DeclareSetupPanel creates the
// controls, nests them in frames on Setup and gives them their starting values; WireSetupPanel
// attaches the handlers, which pass clicks and changes on to other methods of the form. The tables
// here count from 0 while the control arrays count from 1, so army k is looked up at k - 1. Entry
// order matters: the same place in each table must mean the same army.
const char* const kColourBoxNames[kArmies] = {"pctRed",    "pctGreen",  "pctBlue",
                                              "pctYellow", "pctPurple", "pctGrey"};
const char* const kPlayerCaptions[kArmies] = {"Player 1 - The Red Army",    "Player 2 - The Green Army",
                                              "Player 3 -The Blue Army",    "Player 4 - The Yellow Army",
                                              "Player 5 - The Purple Army", "Player 6 - The Grey Army"};
// Kept apart from the captions because these words are put into longer phrases, where "Player 1 -"
// would not fit.
const char* const kArmyWords[kArmies] = {"Red Army",    "Green Army",  "Blue Army",
                                         "Yellow Army", "Purple Army", "Grey Army"};
// The design defaults: two humans, two smart and two average computer players.
const Int16 kDefaultKinds[kArmies] = {kHuman,         kHuman,           kSmartComputer,
                                      kSmartComputer, kAverageComputer, kAverageComputer};

// Joins a control's stem and its army number: N("plrStrt", 3) gives "plrStrt3".
std::string N(const char* stem, int k) { return stem + std::to_string(k); }

}  // namespace

// Works downwards: the army boxes three to a row, then the lower frames and the buttons. A frame
// is declared before the controls inside it, because they name it as their parent and count their
// positions from its corner.
void ZarvoForm1::DeclareSetupPanel() {
  constexpr int kBoxWidth = 240, kBoxHeight = 105;
  for (int k = 1; k <= kArmies; ++k) {
    // The remainder gives the column and the division below gives the row, both from 0. Army 5 has
    // column 1 and row 1, so its box starts at 12 + 244 = 256 across and 12 + 113 = 125 down.
    const int left = 12 + ((k - 1) % 3) * (kBoxWidth + 4);
    const int top = 12 + ((k - 1) / 3) * (kBoxHeight + 8);
    rt::Frame& box = Declare(fraPlayer[k], N("fraPlayer", k), &Setup, {left, top, kBoxWidth, kBoxHeight},
                             kPlayerCaptions[k - 1]);
    Declare(pctArmyColor[k], kColourBoxNames[k - 1], &box, {12, 22, 40, 34});
    pctArmyColor[k].SetAutoRedraw(true);
    pctArmyColor[k].SetBackColor(kArmyTable[k - 1].color);
    // Two translations: the army's words first, then the phrase that takes them as %1, so a
    // language can place them where it needs.
    pctArmyColor[k].accessibleName = rt::Tr("%1 colour", {rt::Tr(kArmyWords[k - 1])});
    Declare(plrStrt[k], N("plrStrt", k), &box, {12, 64, 26, 21});
    plrStrt[k].locked = true;
    plrStrt[k].tabStop = false;  // Tab stops at its arrows: the box hands the focus on to Declare War
    plrStrt[k].toolTip = rt::Tr("Number of countries the %1 starts with.", {rt::Tr(kArmyWords[k - 1])});
    plrStrt[k].accessibleName = rt::Tr("Countries the %1 starts with", {rt::Tr(kArmyWords[k - 1])});
    Declare(UpDown[k], N("UpDown", k), &box, {38, 64, 16, 21});
    UpDown[k].min = 0;
    UpDown[k].max = 41;
    UpDown[k].increment = 1;
    UpDown[k].Bind(&plrStrt[k]);
    UpDown[k].SetValue(7);
    Declare(optHuman[k], N("optHuman", k), &box, {66, 20, 168, 22}, "Human player");
    Declare(optAuto1[k], N("optAuto1", k), &box, {66, 46, 168, 22}, "Average computer player");
    // The average player is optAuto1 and the smart one optAuto2. The choice below picks one of the
    // three arrays by the army's default kind and then its element k, so army 3 starts with
    // optAuto2[3] set.
    Declare(optAuto2[k], N("optAuto2", k), &box, {66, 72, 168, 22}, "Smart computer player");
    (kDefaultKinds[k - 1] == kHuman             ? optHuman
     : kDefaultKinds[k - 1] == kAverageComputer ? optAuto1
                                                : optAuto2)[k]
        .SetValue(true);
  }
  UpDown[1].toolTip = UpDown[2].toolTip = "Increment/decrement starting countries.";
  UpDown[3].toolTip = "Increment/decrement starting countries. Press the arrows and see what happens!";

  // Just under two rows of boxes: 12 + 2 * 113 = 238. A seventh army's box would start at this
  // same height and cover the card frame.
  constexpr int kLowerTop = 12 + 2 * (kBoxHeight + 8);
  Declare(fraCards, "fraCards", &Setup, {12, kLowerTop, kBoxWidth, 120}, "Cards");
  Declare(OptionNone, "OptionNone", &fraCards, {12, 20, 100, 22}, "None");
  OptionNone.toolTip = "Cards are not issued when checked.";
  Declare(OptionFixed, "OptionFixed", &fraCards, {12, 46, 100, 22}, "Fixed");
  OptionFixed.toolTip = "Value of cards  do not change when checked.";
  Declare(OptionIncrease, "OptionIncrease", &fraCards, {12, 72, 100, 22}, "Increasing");
  OptionIncrease.toolTip = "Value of cards increases with every set turned in.";
  OptionFixed.SetValue(true);
  Declare(lblMaximum, "lblMaximum", &fraCards, {130, 22, 80, 16}, "Maximum");
  Declare(maxCard, "maxCard", &fraCards, {130, 40, 34, 21});
  maxCard.locked = true;
  maxCard.tabStop = false;
  maxCard.toolTip = "Sets the maximum card value.";
  maxCard.accessibleName = "Maximum card value";
  // Numbered on from the armies' arrows, UpDown1 to UpDown6, but a member of its own and not part
  // of that array.
  Declare(UpDown7, "UpDown7", &fraCards, {164, 40, 16, 21});
  UpDown7.min = 10;
  UpDown7.max = 200;
  // The start value of 50 lies on the steps of 5 that run from 10 to 200, so both limits can be
  // reached exactly.
  UpDown7.increment = 5;
  UpDown7.Bind(&maxCard);
  UpDown7.SetValue(50);
  Declare(chkHidden, "chkHidden", &fraCards, {130, 72, 100, 22}, "Hidden");
  chkHidden.toolTip = "Other players can see your cards when unchecked.";
  chkHidden.SetValue(rt::kChecked);

  Declare(fraOptions, "fraOptions", &Setup, {12 + kBoxWidth + 4, kLowerTop, kBoxWidth, 148}, "War Options");
  // One row of the table below. The box is held by reference, so the loop sets up the form's own
  // control even through a const Check.
  struct Check {
    rt::CheckBox& box;
    const char* name;
    const char* caption;
    const char* tip;
    bool checked;
  };
  const Check checks[] = {
      {chkMissions, "chkMissions", "Missions", "All players are issued with secret missions when checked.",
       false},
      {chkLimitMoves, "chkLimitMoves", "Limit supply lines", "Limits army movements.", true},
      {chkOpDice, "chkOpDice", "Optimise defence dice", "Look at attack dice before throwing defence dice.",
       true},
      {chkFast, "chkFast", "Fast war", "Speed of computer players.", false},
      {chkFastDice, "chkFastDice", "Fast Dice", "Speed at which the dice are thrown.", false},
      {chkBorder, "chkBorder", "Border shows player's color",
       "Stops the border from displaying players' color.", false},
  };
  int top = 20;
  for (const Check& check : checks) {
    Declare(check.box, check.name, &fraOptions, {12, top, 216, 20}, check.caption);
    check.box.toolTip = check.tip;
    check.box.SetValue(check.checked ? rt::kChecked : rt::kUnchecked);
    // The order of the table is the order on screen. Six rows start at 20, 41 and so on to 125,
    // and the last ends at 145 inside a frame 148 high; a seventh needs a taller frame.
    top += 21;
  }

  // The left edge of the third column, 12 + 2 * 244 = 500, in line with the army boxes above.
  const int right = 12 + 2 * (kBoxWidth + 4);
  Declare(fraFirst, "fraFirst", &Setup, {right, kLowerTop, kBoxWidth, 74}, "First Player");
  Declare(optRandom, "optRandom", &fraFirst, {12, 20, 200, 22}, "Random");
  optRandom.toolTip = "Random selection of the first player.";
  Declare(optPlr1, "optPlr1", &fraFirst, {12, 44, 200, 22}, "Player 1");
  optPlr1.toolTip = "Player 1 - the Red Army is the first player.";
  optRandom.SetValue(true);

  Declare(cmdSetupOk, "cmdSetupOk", &Setup, {right, kLowerTop + 90, 116, 33}, "Declare &War");
  cmdSetupOk.toolTip = "Start new game with these settings.";
  // Placed from the right: 500 + 240 - 116 = 624, so the button ends level with the frame above
  // and leaves a gap of 8 after Declare War.
  Declare(cmdSUPcncl, "cmdSUPcncl", &Setup, {right + kBoxWidth - 116, kLowerTop + 90, 116, 33},
          "&Cancel Set Up");
  cmdSUPcncl.toolTip = "Exit setup.";
}

void ZarvoForm1::WireSetupPanel() {
  for (Int16 k = 1; k <= kArmies; ++k) {
    // k is captured by value, as the handler runs long after the loop variable is gone; each pair
    // of arrows so reports its own army.
    UpDown[k].onChange = [this, k] { UpDown_Change(k); };
    // The boxes are never typed into; only their arrows change them.
    plrStrt[k].onGotFocus = [this] { cmdSetupOk.SetFocus(); };
  }
  maxCard.onGotFocus = [this] { cmdSetupOk.SetFocus(); };
  // The card modes are plain numbers: 0 for none, 1 for fixed and 2 for increasing values.
  OptionNone.onClick = [this] { SetCardMode(0); };
  OptionFixed.onClick = [this] { SetCardMode(1); };
  OptionIncrease.onClick = [this] { SetCardMode(2); };
  WireOptions();
  cmdSetupOk.onClick = [this] { cmdSetupOk_Click(); };
  cmdSUPcncl.onClick = [this] { cmdSUPcncl_Click(); };
}

}  // namespace kavlor
