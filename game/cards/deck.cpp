// The deck, the award of a card, the hands, and where cards are shown: the
// hand of the army on turn in the card box and the army strip on the map.

#include "game/model/vb_math.h"
#include "game/model/zarvo_form.h"

#include "runtime/forbidden.h"

void ZarvoForm1::InitCardPositions() {
  for (int slot = 1; slot <= kHandSize; ++slot) cardPos[slot] = {static_cast<Int16>(46 * (slot - 1)), 0};
}

void ZarvoForm1::ClearHands() {
  for (Int16 k = 1; k <= kArmies; ++k) {
    armies[k].hand.fill(kNoCard);
    armies[k].handFree.fill(true);
  }
  RebuildDeck();
}

// The full deck less the cards in hands: traded cards come back only here.
void ZarvoForm1::RebuildDeck() {
  deckCount = {0, 14, 14, 14, 2};
  for (Int16 k = 1; k <= kArmies; ++k)
    for (Int16 card : armies[k].hand)
      if (card != kNoCard) --deckCount[card];
}

void ZarvoForm1::AwardCard() {
  if (cardMode == 0) return;
  rt::Random& random = Env().random;
  for (int attempt = 0; attempt < 40; ++attempt) {
    const Int16 draw = static_cast<Int16>(Int(random.Next() * 21) + 1);
    const Int16 kind = draw == 11 ? kWild : static_cast<Int16>(Int(random.Next() * 3) + 1);
    if (deckCount[kind] > 0) {
      --deckCount[kind];
      AddCardToHand(kind);
      return;
    }
  }
  bool humanInWar = false;
  for (Int16 k = 1; k <= kArmies; ++k)
    if (armies[k].kind == kHuman && BaseReinforcement(k) > 0) humanInWar = true;
  if (humanInWar) MsgBox("Re-shuffling used Zarvo cards.", rt::MsgButtons::Ok, "Kavlor");
  RebuildDeck();
  const Int16 kind = static_cast<Int16>(Int(random.Next() * 3) + 1);  // never wild after a reshuffle
  --deckCount[kind];
  AddCardToHand(kind);
}

void ZarvoForm1::AddCardToHand(Int16 kind) {
  // A full hand cannot take the card; it stays drawn until the next rebuild.
  for (Int16& slot : armies[currentArmy].hand)
    if (slot == kNoCard) {
      slot = kind;
      return;
    }
}

void ZarvoForm1::DrawCard(Int16 kind, int slot, bool kept) {
  const bool face = gameState == stCardPanel || cardsOpen;
  const int x = face ? 46 * kind : 0;
  const int y = face && !kept ? 157 : 78;
  rt::BitBlt(pctCards, cardPos[slot].x, cardPos[slot].y, 42, 62, mask4.Picture1, x, y, rt::RasterOp::SrcCopy);
}

void ZarvoForm1::DrawHand() {
  pctCards.Cls();
  const ArmyRecord& army = armies[currentArmy];
  for (int slot = 1; slot <= kHandSize && army.hand[slot - 1] != kNoCard; ++slot)
    DrawCard(army.hand[slot - 1], slot, army.handFree[slot - 1]);
}

void ZarvoForm1::DrawArmyStrip() {
  if (cardMode == 0) return;
  rt::BitBlt(Map1, 24, 1, 721, 50, mask4.Picture3, 0, 0, rt::RasterOp::SrcCopy);
  Map1.font.bold = true;
  int place = 0;
  for (Int16 k = 1; k <= kArmies; ++k)
    if (BaseReinforcement(k) > 0) DrawStripEntry(k, place++);
  Map1.font.bold = false;
  Map1.Refresh();
}

void ZarvoForm1::DrawStripEntry(Int16 army, int place) {
  const bool onTurn = army == currentArmy;
  Map1.font.underline = onTurn;
  Map1.foreColor = onTurn ? armies[army].color : kWhite;
  Map1.font.size = 8;
  Map1.currentX = 24 + 120 * place;
  Map1.currentY = 0;
  Map1.Print(Trimmed(armies[army].name));
  Map1.font.underline = false;
  int x = 24 + 120 * place;
  for (Int16 card : armies[army].hand) {
    if (card == kNoCard) break;
    // With hidden cards the strip tells how many, not which.
    rt::BitBlt(Map1, x, 15, 22, 31, mask4.Picture2, cardsOpen ? 23 * card : 0, 0, rt::RasterOp::SrcCopy);
    x += 23;
  }
}
