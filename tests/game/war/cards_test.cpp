/*
 * Checks the Zarvo cards from award to trade: what a set is worth, how slots are picked in the
 * panel, and what a trade or a cancel does to the hand and the units to place. The tests write the
 * wanted state through test::Edit, drive the form's controls and read the result back from
 * form.war.State(). Random draws and message box answers are queued before the press that uses
 * them, since the press runs straight through to its end.
 */
#include "tests/game/war_edit.h"
#include "tests/game/war_fixture.h"

using namespace kavlor;

namespace {

class CardsTest : public WarTest {
 protected:
  // Replaces all five slots of army 1's hand; 0 stands for an empty slot.
  void Hand(std::array<Int16, 5> cards) { test::Edit(form.war)->armies[1].hand = cards; }
  // r for a draw of 1 to n that gives `value`.
  static double Draw(int value, int n) { return (value - 1 + 0.5) / n; }
  // The Red Army passes after a conquest, and takes its card.
  void PassAfterAConquest() {
    {
      // A pass hands the turn on, so army 1 is made current again here; this lets a test call the
      // helper several times in a row.
      test::Edit war(form.war);
      war->currentArmy = 1;
      war->gameState = stIdle;
      war->conqueredThisTurn = true;
    }
    EnableTurnButtons(true);
    form.cmdEnd.Press();
  }
  void PickSlots(std::initializer_list<int> slots) {
    for (int slot : slots) {
      // Press takes no position, so the pointer is moved over the slot first. Slots are 46 apart:
      // slot 3 is reached at x = 46 * 2 + 10 = 102. Picking a slot twice puts the card back.
      form.pctCards.MouseMove({0, 0, 46.0 * (slot - 1) + 10, 5});
      form.pctCards.Press();
    }
  }
};

TEST_F(CardsTest, SetValuesInBothModes) {
  struct Case {
    Int16 a, b, c, fixed;
  } cases[] = {
      {kArtillery, kArtillery, kArtillery, 4}, {kInfantry, kInfantry, kInfantry, 6},
      {kCavalry, kCavalry, kCavalry, 8},       {kInfantry, kCavalry, kArtillery, 10},
      {kWild, kArtillery, kArtillery, 4},      {kInfantry, kWild, kInfantry, 6},
      {kWild, kArtillery, kInfantry, 10},      {kWild, kWild, kCavalry, 10},
      {kArtillery, kArtillery, kInfantry, 0},  {kCavalry, kInfantry, kInfantry, 0},
  };
  // 14 is not among the fixed values, so a 14 in mode 2 can only have come from setValue.
  test::Edit(form.war)->setValue = 14;
  for (const Case& c : cases) {
    test::Edit(form.war)->cardMode = 1;
    EXPECT_EQ(form.war.ValueOfSet(c.a, c.b, c.c), c.fixed) << c.a << c.b << c.c;
    test::Edit(form.war)->cardMode = 2;
    // The fixed value doubles as the flag for a valid set: mode 2 pays setValue for a set and
    // still 0 for anything else.
    EXPECT_EQ(form.war.ValueOfSet(c.a, c.b, c.c), c.fixed ? 14 : 0) << c.a << c.b << c.c;
  }
}

TEST_F(CardsTest, IncreasingValuesStopAtTheMaximum) {
  struct Case {
    Int16 maximum;
    // Values rise by 2 up to 22, then go to 25 and on by 5. The maximum cuts a step short, as in
    // 14 to 15, and its repeat at the end of a row shows that the value stays there.
    std::vector<Int16> values;
  } cases[] = {{10, {4, 6, 8, 10, 10}},
               {15, {4, 6, 8, 10, 12, 14, 15, 15}},
               {25, {4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 25}},
               {50, {4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 30, 35, 40, 45, 50, 50}}};
  test::Edit(form.war)->cardMode = 2;
  test::Edit(form.war)->cardsOpen = true;
  test::Edit(form.war)->unitsToPlace = 0;
  for (const Case& c : cases) {
    test::Edit(form.war)->setValue = 4;
    test::Edit(form.war)->maxCardValue = c.maximum;
    std::vector<Int16> values;
    for (std::size_t i = 0; i < c.values.size(); ++i) {
      // The last trade emptied the hand and left the panel, so both are set up afresh for each
      // round, while setValue carries over.
      Hand({kCavalry, kCavalry, kCavalry, 0, 0});
      test::Edit(form.war)->gameState = stPlacing;
      PickSlots({1, 2, 3});
      messages.Answer(rt::MsgResult::Ok);
      // Units pile up from trade to trade, so the worth of one trade is the difference across the
      // press.
      const Int16 before = form.war.State().unitsToPlace;
      form.cmdExchange.Press();
      values.push_back(static_cast<Int16>(form.war.State().unitsToPlace - before));
    }
    EXPECT_EQ(values, c.values) << "maximum " << c.maximum;
  }
}

TEST_F(CardsTest, ExchangeAsksTradesAndClosesUpTheHand) {
  Hand({kArtillery, kWild, kInfantry, kCavalry, kCavalry});
  test::Edit(form.war)->cardsOpen = true;
  test::Edit(form.war)->gameState = stPlacing;
  test::Edit(form.war)->unitsToPlace = 0;
  PickSlots({1, 3, 4});
  EXPECT_EQ(form.war.State().gameState, stCardPanel);
  // handFree is true for a card that is not picked, so slots 1, 3 and 4 read false.
  EXPECT_EQ(form.war.State().armies[1].handFree, (std::array<bool, 5>{false, true, false, false, true}));

  messages.Answer(rt::MsgResult::Cancel);
  form.cmdExchange.Press();
  EXPECT_EQ(messages.Shown().back(),
            (rt::MessageBoxRequest{"Trade cards in for 10 units?", "Kavlor", rt::MsgButtons::OkCancel}));
  EXPECT_EQ(form.war.State().armies[1].handFree[0], false) << "a cancelled question keeps the picks";

  messages.Answer(rt::MsgResult::Ok);
  form.cmdExchange.Press();
  // Slots 2 and 5 were kept; their cards move to the front in the same order.
  EXPECT_EQ(form.war.State().armies[1].hand, (std::array<Int16, 5>{kWild, kCavalry, 0, 0, 0}));
  EXPECT_EQ(form.war.State().unitsToPlace, 10);
  // The trade paid the fixed 10 while setValue stands at 6, so the two figures are separate.
  EXPECT_EQ(form.war.State().setValue, 6);
  EXPECT_EQ(form.war.State().gameState, stPlacing);
  EXPECT_FALSE(form.cmdExchange.visible);
}

// Units drawn into an attack come back once, whichever way the card panel closes.
TEST_F(CardsTest, AnAttackForceComesBackAsUnitsToPlaceAndLeavesTheForce) {
  for (bool trade : {true, false}) {
    Hand({kCavalry, kCavalry, kCavalry, 0, 0});
    test::Edit(form.war)->gameState = stAttackTarget;
    Click(5);
    Click(2);
    const Int16 force = form.war.State().attackForce;
    // Without a force the sums below would hold even if nothing came back.
    ASSERT_GT(force, 0);
    test::Edit(form.war)->unitsToPlace = 0;
    test::Edit(form.war)->cardsOpen = true;
    PickSlots({1, 2, 3});
    if (trade) {
      messages.Answer(rt::MsgResult::Ok);
      form.cmdExchange.Press();
    } else {
      form.cmdCardCncl.Press();
    }
    EXPECT_EQ(form.war.State().attackForce, 0) << (trade ? "exchange" : "cancel");
    // Three cavalry are worth 8, so a force of 3 would give 11 units after a trade and 3 after a
    // cancel.
    EXPECT_EQ(form.war.State().unitsToPlace, force + (trade ? 8 : 0)) << (trade ? "exchange" : "cancel");
    EXPECT_EQ(form.war.State().gameState, stPlacing);
    // Gives country 2 its units again, as the second pass draws its force from there.
    Set(2, 1, 8);
  }
}

TEST_F(CardsTest, HiddenHandOpensOnTheFirstClickAndPicksOnTheSecond) {
  Hand({kArtillery, kInfantry, 0, 0, 0});
  test::Edit(form.war)->cardsOpen = false;
  PickSlots({2});
  EXPECT_EQ(form.war.State().gameState, stCardPanel);
  // The first click only opened the panel: slot 2 is still free, and the next two clicks pick it
  // and put it back.
  EXPECT_TRUE(form.war.State().armies[1].handFree[1]);
  EXPECT_EQ(form.pctInfo.TextLines(), (std::vector<std::string>{"The Red Army ", "", "Checking cards"}));
  PickSlots({2});
  EXPECT_FALSE(form.war.State().armies[1].handFree[1]);
  PickSlots({2});
  EXPECT_TRUE(form.war.State().armies[1].handFree[1]);
  form.tfRate5.Press();  // any rate closes the panel
  EXPECT_EQ(form.war.State().gameState, stPlacing);
  EXPECT_EQ(form.war.State().transferRate, 5);
}

TEST_F(CardsTest, FiveCardsMustBeTraded) {
  // Five cards of three kinds must hold a set, either one of each or three alike, so the demand
  // can be met; here it is three artillery.
  Hand({kArtillery, kInfantry, kArtillery, kInfantry, kArtillery});
  TurnOfTheRedArmy();
  EXPECT_EQ(form.war.State().gameState, stMustExchange);
  EXPECT_EQ(form.pctInfo.TextLines(), (std::vector<std::string>{"", "     You must", "  change cards!"}));
  EXPECT_FALSE(form.cmdEnd.enabled);
  EXPECT_TRUE(form.cmdExchange.visible);
  form.cmdCardCncl.Press();
  EXPECT_EQ(form.war.State().gameState, stMustExchange) << "cancel leads straight back to the demand";
}

TEST_F(CardsTest, AwardDrawsFromTheDeckAndReshufflesWhenItRunsDry) {
  // A war declared has a full deck and empty hands.
  EXPECT_EQ(form.war.State().deckCount, (OneBased<Int16, 4>{0, 14, 14, 14, 2}));
  EXPECT_EQ(form.war.State().armies[1].hand, (std::array<Int16, 5>{}));
  random.Queue(Draw(11, 21));  // a wild card
  PassAfterAConquest();
  // 3 is not the wild number, so a second draw of 1 to 3 settles the kind.
  random.Queue(Draw(3, 21));
  random.Queue(Draw(2, 3));  // infantry
  PassAfterAConquest();
  EXPECT_EQ(form.war.State().armies[1].hand, (std::array<Int16, 5>{kWild, kInfantry, 0, 0, 0}));
  EXPECT_EQ(form.war.State().deckCount[kWild], 1);

  // An empty deck makes the next award reshuffle and say so in a box. No draw is queued for it, so
  // the checks below ask just for a plain card in the third slot.
  test::Edit(form.war)->deckCount = {0, 0, 0, 0, 0};
  messages.Answer(rt::MsgResult::Ok);
  PassAfterAConquest();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0], (rt::MessageBoxRequest{"Re-shuffling used Zarvo cards.", "Kavlor"}));
  EXPECT_NE(form.war.State().armies[1].hand[2], kWild);
  EXPECT_NE(form.war.State().armies[1].hand[2], kNoCard);

  test::Edit(form.war)->armies[1].hand = {1, 1, 1, 1, 1};
  PassAfterAConquest();  // a full hand takes nothing
  EXPECT_EQ(form.war.State().armies[1].hand, (std::array<Int16, 5>{1, 1, 1, 1, 1}));

  // With cardMode 0 a conquest earns no card, even with an empty hand.
  test::Edit(form.war)->cardMode = 0;
  test::Edit(form.war)->armies[1].hand = {};
  PassAfterAConquest();
  EXPECT_EQ(form.war.State().armies[1].hand[0], kNoCard);
}

TEST_F(CardsTest, PassAfterAConquestGivesOneCard) {
  test::Edit(form.war)->conqueredThisTurn = true;
  form.cmdEnd.Press();
  int cards = 0;
  // Adds 1 for each filled slot, as the kind of card is left to chance here.
  for (Int16 card : form.war.State().armies[1].hand) cards += card != kNoCard;
  EXPECT_EQ(cards, 1);
}

}  // namespace
