// The View menu's zoom, Ctrl with the wheel, and the zoom's steps.

#include <algorithm>
#include <cmath>
#include <iterator>

#include "game/window/zarvo_form.h"

#include "runtime/forbidden.h"

namespace kavlor {

namespace {

constexpr double kSteps[] = {0.5, 0.67, 0.75, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0};
// A fitted zoom lies between steps: it is not one of them.
constexpr double kSameStep = 0.005;

}  // namespace

// Declared and wired in one place, so the menu stays in its own lines.
void ZarvoForm1::DeclareViewMenu() {
  DeclareMenu(mnuView, "mnuView", nullptr, "&View");
  DeclareMenu(mnuViewZoomIn, "mnuViewZoomIn", &mnuView, "Zoom &In", "Ctrl++");
  DeclareMenu(mnuViewZoomOut, "mnuViewZoomOut", &mnuView, "Zoom &Out", "Ctrl+-");
  DeclareMenu(mnuViewActual, "mnuViewActual", &mnuView, "&Actual Size", "Ctrl+0");
  DeclareMenu(mnuViewFit, "mnuViewFit", &mnuView, "&Fit to Window");
  mnuViewZoomIn.onClick = [this] { ZoomIn(); };
  mnuViewZoomOut.onClick = [this] { ZoomOut(); };
  mnuViewActual.onClick = [this] { SetZoom(ZoomMode::Fixed, 1.0); };
  mnuViewFit.onClick = [this] { SetZoom(ZoomMode::Fit); };
  onZoomWheel = [this](int delta) { Form_ZoomWheel(delta); };
}

// The middle of the view stays where it is on the map.
void ZarvoForm1::SetZoom(ZoomMode mode, double fixed) {
  const double middleX = HScroll1.Value() + ViewWidth() / 2.0;
  const double middleY = VScroll1.Value() + ViewHeight() / 2.0;
  zoomMode_ = mode;
  fixedZoom_ = std::clamp(std::isfinite(fixed) ? fixed : 1.0, kZoomLeast, kZoomMost);
  LayoutWindow();
  HScroll1.SetValue(static_cast<int>(std::lround(middleX - ViewWidth() / 2.0)));
  VScroll1.SetValue(static_cast<int>(std::lround(middleY - ViewHeight() / 2.0)));
  mnuViewZoomIn.enabled = MapZoom() < kZoomMost;
  mnuViewZoomOut.enabled = MapZoom() > kZoomLeast;
  mnuViewFit.checked = mode == ZoomMode::Fit;
}

void ZarvoForm1::ZoomIn() {
  const double* next = std::find_if(std::begin(kSteps), std::end(kSteps),
                                    [this](double step) { return step > MapZoom() + kSameStep; });
  if (next != std::end(kSteps)) SetZoom(ZoomMode::Fixed, *next);
}

void ZarvoForm1::ZoomOut() {
  const auto below = std::find_if(std::rbegin(kSteps), std::rend(kSteps),
                                  [this](double step) { return step < MapZoom() - kSameStep; });
  if (below != std::rend(kSteps)) SetZoom(ZoomMode::Fixed, *below);
}

// A notch is a step; a fine wheel's parts of a notch add up to one.
void ZarvoForm1::Form_ZoomWheel(int delta) {
  zoomWheel_ += delta;
  for (; zoomWheel_ >= 120; zoomWheel_ -= 120) ZoomIn();
  for (; zoomWheel_ <= -120; zoomWheel_ += 120) ZoomOut();
}

}  // namespace kavlor
