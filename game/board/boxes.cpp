// The dice box and the card box: the dice of the last round and the hand of
// the army on turn, cut from the sheet of dice faces and cards.

#include "game/board/board.h"

#include "runtime/forbidden.h"

namespace kavlor {

namespace {

struct Place {
  int x = 0, y = 0;
};
// The top-left corner of each die in the dice box: the attacker's three above,
// the defender's two below.
constexpr Place kDicePlaces[6] = {{}, {0, 0}, {48, 0}, {96, 0}, {24, 39}, {72, 39}};
// A hand's slots in the card box.
constexpr int kCardStep = 46;

}  // namespace

void Board::Dice(int first, int last) {
  for (int i = first; i <= last; ++i) {
    const Int16 face = war_.State().diceShown[i];
    if (face <= 0) continue;
    rt::BitBlt(p_.dice, kDicePlaces[i].x, kDicePlaces[i].y, 33, 33, p_.sheets.Picture1, (face - 1) * 34,
               i <= 3 ? 0 : 34, rt::RasterOp::SrcCopy);
  }
  p_.dice.Refresh();
}

void Board::Card(Int16 kind, int slot, bool kept, bool faceUp) {
  const int x = faceUp ? 46 * kind : 0;
  const int y = faceUp && !kept ? 157 : 78;
  rt::BitBlt(p_.cards, kCardStep * (slot - 1), 0, 42, 62, p_.sheets.Picture1, x, y, rt::RasterOp::SrcCopy);
}

}  // namespace kavlor
