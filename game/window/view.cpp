// The window's view of its war: every change the war reports, on the controls.

#include "game/window/view.h"

#include "game/window/zarvo_form.h"
#include "runtime/base/translation.h"
#include "runtime/forms/shown_text.h"

#include "runtime/forbidden.h"

namespace kavlor {

namespace {
constexpr double kInfoSize = 9.75, kInfoLargeSize = 15;

// The painted panels read out: the form keeps their texts beside the pictures.
void ReadOut(rt::PictureBox& info) {
  std::string text;
  for (const std::string& line : info.TextLines()) {
    if (line.empty()) continue;
    if (!text.empty()) text += '\n';
    text += line;
  }
  info.accessibleDescription = std::move(text);
}

std::string Faces(const ScreenState& screen, int first, int last) {
  std::string text;
  for (int i = first; i <= last; ++i)
    if (screen.diceShown[i] > 0) text += (text.empty() ? "" : ", ") + std::to_string(screen.diceShown[i]);
  return text;
}

}  // namespace

// In the order they lie in the box, as a player sees them.
std::string DiceText(const ScreenState& screen) {
  const std::string attacker = Faces(screen, 1, 3), defender = Faces(screen, 4, 5);
  std::string text = attacker.empty() ? "" : rt::Tr("Attacker %1", {attacker});
  if (!defender.empty()) text += rt::Tr(text.empty() ? "Defender %1" : "; defender %1", {defender});
  return text;
}

// Before a war gives the border a colour the war says it is plain, the colour
// the window is designed with; Cancel Set Up may give that back.
static_assert(kPlainBorder == rt::kColorActiveBorder, "the war's plain border is the window's own colour");

void WindowView::InfoCleared() {
  form_.pctInfo.Cls();
  ReadOut(form_.pctInfo);
}

// Key lines are bold; bold goes off again after them.
void WindowView::InfoPrinted(const InfoLine& line) {
  rt::PictureBox& info = form_.pctInfo;
  info.font.bold = line.bold;
  if (line.large) info.font.size = kInfoLargeSize;
  // A translation longer than the panel is printed smaller, never cut off.
  const rt::Font design = info.font;
  info.font = rt::FittingFont(design, line.text, info.ScaleWidth() - static_cast<int>(info.currentX));
  info.Print(line.text, line.continues ? rt::PrintEnd::Continue : rt::PrintEnd::NewLine);
  info.font = design;
  info.font.bold = false;
  if (line.large) info.font.size = kInfoSize;
  ReadOut(info);
}

void WindowView::InfoColored() { form_.pctInfo.SetBackColor(form_.war.State().infoColor); }

void WindowView::MapCleared() { form_.Map1.Cls(); }

void WindowView::CountryPainted(Int16 country) {
  form_.board.PaintCountry(country);
  if (country == form_.CursorCountry()) form_.DescribeMap();
}

void WindowView::UnitsChanged(Int16 country, Int16 before) {
  form_.board.ChangeUnits(country, before);
  if (country == form_.CursorCountry()) form_.DescribeMap();
}

void WindowView::MapRepainted() {
  form_.board.Repaint();
  form_.DescribeMap();
}

void WindowView::MapRefreshed() { form_.Map1.Refresh(); }

void WindowView::ArmyStripChanged() {
  form_.board.ArmyStrip();
  form_.DescribeMap();
}

void WindowView::DiceCleared() {
  form_.pctDice.Cls();
  form_.pctDice.accessibleDescription.clear();
}

void WindowView::DiceShown(int first, int last) {
  form_.board.Dice(first, last);
  form_.pctDice.accessibleDescription = DiceText(form_.war.State());
}

void WindowView::CardsCleared() { form_.pctCards.Cls(); }

// The cards of an army played at another screen stay face down here, unless
// the war shows every hand.
void WindowView::CardShown(Int16 kind, int slot, bool kept, bool faceUp) {
  const War& war = form_.war;
  form_.board.Card(kind, slot, kept,
                   faceUp && (war.State().cardsOpen || form_.commands->PlaysHere(war.State().currentArmy)));
}

void WindowView::CardsRefreshed() { form_.pctCards.Refresh(); }

void WindowView::BorderChanged() { form_.backColor = form_.war.State().border; }

void WindowView::ButtonsChanged() { form_.ShowButtons(); }

void WindowView::RateShown() { form_.ShowRate(); }

void WindowView::UndoChanged() { form_.mnuEditUndo.enabled = form_.war.MayUndo(); }

// The statistics come up beside the victory picture.
void WindowView::VictoryShown() {
  form_.board.VictoryDots(form_.war.Random());
  form_.statisticsWindow.Show();
}

void WindowView::Message(const std::string& text, const std::string& title) {
  form_.MsgBox(text, rt::MsgButtons::Ok, title);
}

bool WindowView::Confirm(const std::string& text, const std::string& title) {
  return form_.MsgBox(text, rt::MsgButtons::OkCancel, title) == rt::MsgResult::Ok;
}

}  // namespace kavlor
