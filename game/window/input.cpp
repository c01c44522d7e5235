// A human's input, handed to the war: clicks on the map and the card box go
// to its commands with the country or card under the pointer; the buttons and
// the transfer panel show what the war allows.

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/window/zarvo_form.h"

#include "runtime/forbidden.h"

namespace kavlor {

namespace {
Int16 ToInt16(double v) {
  const double floor = std::floor(v);
  if (!(floor >= std::numeric_limits<Int16>::min())) return std::numeric_limits<Int16>::min();
  if (floor > std::numeric_limits<Int16>::max()) return std::numeric_limits<Int16>::max();
  return static_cast<Int16>(floor);
}
}  // namespace

void ZarvoForm1::Map1_MouseMove(const rt::MouseEvent& e) {
  mouseX = ToInt16(e.x);
  mouseY = ToInt16(e.y);
}

void ZarvoForm1::Map1_Click() { commands->Give({CommandKind::ClickMap, board.CountryAt(mouseX, mouseY)}); }

void ZarvoForm1::Map1_DblClick() {
  commands->Give({CommandKind::DoubleClickMap, board.CountryAt(mouseX, mouseY)});
}

void ZarvoForm1::pctCards_MouseMove(const rt::MouseEvent& e) { cardMouseX = ToInt16(e.x); }

void ZarvoForm1::pctCards_Click() { commands->Give({CommandKind::ClickCards, cardMouseX}); }

// The war itself refuses an undo it does not allow (a computer's turn, a war over the network).
void ZarvoForm1::mnuEditUndo_Click() { war.Undo(); }

// Each button of the table is greyed, or hidden, while its command may not be
// given. In a war played over the network the turn buttons are greyed too in
// the turns of the armies played at other screens: this one may not press them.
void ZarvoForm1::ShowButtons() {
  const bool here = commands->PlaysHere(war.State().currentArmy);
  for (const CommandRow& row : CommandTable()) {
    if (row.button == nullptr) continue;
    rt::Control& button = *FindControl(row.control);
    if (row.hides)
      button.visible = war.State().buttons.*row.button;
    else
      button.enabled = war.State().buttons.*row.button && here;
  }
}

void ZarvoForm1::ShowRate() {
  rt::OptionButton* button = nullptr;
  switch (war.State().shownRate) {
    case 1:
      button = &tfRate1;
      break;
    case 2:
      button = &tfRate2;
      break;
    case 5:
      button = &tfRate5;
      break;
    case 10:
      button = &tfRate10;
      break;
    case 20:
      button = &tfRate20;
      break;
    case 50:
      button = &tfRate50;
      break;
    case kRateAll:
      button = &tfRateAll;
      break;
    default:
      return;
  }
  showingRate_ = true;
  button->SetValue(true);
  showingRate_ = false;
}

}  // namespace kavlor
