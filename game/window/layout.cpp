// The window's layout: the map viewport fills the window, scroll bars move the
// map and what stands on it, and the turn controls float over its lower left.

#include <algorithm>

#include "game/rules/board_rules.h"
#include "game/window/zarvo_form.h"

#include "runtime/forbidden.h"

namespace kavlor {

void ZarvoForm1::InitialLayout() {
  Picture1.Move(24, 24, ClientWidth() - VScroll1.Width() - 24, ClientHeight() - HScroll1.Height() - 24);
  Map1.Move(0, 0);
  HScroll1.Move(24, Picture1.Height() + 24, Picture1.Width(), HScroll1.Height());
  VScroll1.Move(Picture1.Width() + 24, 24, VScroll1.Width(), Picture1.Height());
  HScroll1.SetMax(std::max(0, Map1.Width() - Picture1.Width()));
  VScroll1.SetMax(std::max(0, Map1.Height() - Picture1.Height()));
  HScroll1.visible = Picture1.Width() < Map1.Width();
  VScroll1.visible = Picture1.Height() < Map1.Height();
}

void ZarvoForm1::LayoutWindow() {
  // A client area too small for the layout (a minimised window) keeps the last one.
  const int w = ClientWidth() - VScroll1.Width() - 24;
  const int h = ClientHeight() - HScroll1.Height();
  if (w <= 0 || h <= 0) return;
  Picture1.Move(24, 0, w, h);
  HScroll1.Move(24, h, w, HScroll1.Height());
  VScroll1.Move(w + 24, 0, VScroll1.Width(), h);
  HScroll1.SetMax(std::max(0, Map1.Width() - w));
  VScroll1.SetMax(std::max(0, Map1.Height() - h));
  VScroll1.visible = h < Map1.Height();
  HScroll1.visible = w < Map1.Width();
  pctInfo.SetTop(board::LaidOut(board::kInfoPanel, h).top);
  pctTransfer.SetTop(board::LaidOut(board::kTransferPanel, h).top);
  cmdAttack.SetTop(board::LaidOut(board::kAttackButton, h).top);
  cmdMove.SetTop(board::LaidOut(board::kMoveButton, h).top);
  cmdEnd.SetTop(board::LaidOut(board::kPassButton, h).top);
}

void ZarvoForm1::ScrollMap(const rt::ScrollBar& bar) {
  const int v = bar.Value();
  if (bar.orientation == rt::Orientation::Horizontal) {
    Map1.SetLeft(-v);
    Setup.SetLeft(-v);
    pctCards.SetLeft(board::kCardBox.place.left - v);
    pctDice.SetLeft(board::kDiceBox.place.left - v);
  } else {
    Map1.SetTop(-v);
    Setup.SetTop(-v);
    pctCards.SetTop(board::kCardBox.place.top - v);
    pctDice.SetTop(board::kDiceBox.place.top - v);
  }
}

// The wheel moves the map as a scroll bar's arrows would, three steps a notch,
// sideways with Shift; with the whole map in view there is nothing to move.
void ZarvoForm1::Form_MouseWheel(int delta, bool horizontal) {
  rt::ScrollBar& bar = horizontal ? HScroll1 : VScroll1;
  if (!bar.visible) return;
  bar.SetValue(bar.Value() - delta * 3 * bar.smallChange / 120);
}

}  // namespace kavlor
