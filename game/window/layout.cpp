// The window's layout: the map viewport fills the window, scroll bars move the
// map and what stands on it, and the turn controls float over its lower left.

#include <algorithm>
#include <cmath>
#include <initializer_list>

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
  const double fit = std::min(static_cast<double>(w) / Map1.Width(), static_cast<double>(h) / Map1.Height());
  const double zoom = zoomMode_ == ZoomMode::Fixed ? fixedZoom_
                      : zoomMode_ == ZoomMode::Fit ? std::clamp(fit, kZoomLeast, kZoomMost)
                                                   : std::clamp(fit, 1.0, kZoomMost);
  for (rt::Control* c : std::initializer_list<rt::Control*>{&Map1, &pctDice, &pctCards}) c->zoom = zoom;
  const double panelZoom = std::clamp(zoom, 1.0, 2.0);
  for (rt::Control* c :
       std::initializer_list<rt::Control*>{&pctTransfer, &cmdAttack, &cmdMove, &cmdEnd, &pctInfo, &Setup})
    c->zoom = panelZoom;
  HScroll1.SetMax(std::max(0, Map1.Width() - ViewWidth()));
  VScroll1.SetMax(std::max(0, Map1.Height() - ViewHeight()));
  VScroll1.visible = ViewHeight() < Map1.Height();
  HScroll1.visible = ViewWidth() < Map1.Width();
  // The turn panel stands at the foot of the map where a map at actual size
  // or larger ends inside the view, else at the view's foot; in the panel's
  // own zoomed pixels. A map made smaller is an overview the panel would
  // mostly hide: the panel goes below it as far as the window allows.
  const double below = zoom < 1.0 ? board::kTransferPanel.foot * panelZoom : 0.0;
  const double mapFoot = std::min<double>(h, Map1.Height() * zoom + below);
  const int foot = static_cast<int>(std::lround(mapFoot / panelZoom));
  pctInfo.SetTop(board::LaidOut(board::kInfoPanel, foot).top);
  pctTransfer.SetTop(board::LaidOut(board::kTransferPanel, foot).top);
  cmdAttack.SetTop(board::LaidOut(board::kAttackButton, foot).top);
  cmdMove.SetTop(board::LaidOut(board::kMoveButton, foot).top);
  cmdEnd.SetTop(board::LaidOut(board::kPassButton, foot).top);
}

// Rounded down, with room for the error of the division that made the zoom fit.
int ZarvoForm1::ViewWidth() const { return static_cast<int>(Picture1.ScaleWidth() / MapZoom() + 1e-6); }
int ZarvoForm1::ViewHeight() const { return static_cast<int>(Picture1.ScaleHeight() / MapZoom() + 1e-6); }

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
