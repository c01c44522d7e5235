/*
 * Finds the adapter for a control's kind and holds what several adapters share: colours taken from
 * the control, and a widget showing a software-painted picture. That widget works in two steps:
 * Sync drops the picture when its key has changed, and the paint event draws it anew when it is
 * missing or the scale differs.
 */
#include "runtime/qt/adapters.h"

#include <QPainter>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/forms/form.h"
#include "runtime/forms/render.h"
#include "runtime/qt/adapters_list.h"
#include "runtime/qt/presenter.h"
#include "runtime/qt/widgets.h"

namespace rt {

const ControlAdapter& AdapterOf(ControlKind kind) {
  // Filled at the first call and kept from then on, so the references handed out stay valid.
  static const std::vector<ControlAdapter> adapters = [] {
    std::vector<ControlAdapter> all;
    AddClassicAdapters(all);
    AddSetupAdapters(all);
    return all;
  }();
  for (const ControlAdapter& adapter : adapters)
    if (adapter.kind == kind) return adapter;
  throw std::logic_error(std::string("no presenter adapter for ") + KindName(kind));
}

void SyncColors(Control& control, QWidget* widget, bool withText) {
  // In the desktop's look the system colours are the desktop's.
  const bool desktop = control.Owner() && control.Owner()->desktopLook;
  if (desktop && control.backColor == kColorButtonFace && control.foreColor == kColorWindowText) return;
  QPalette palette = widget->palette();
  palette.setColor(widget->backgroundRole(), ToQColor(control.backColor));
  // A disabled control keeps the grey text of the application's palette.
  if (withText)
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
      palette.setColor(group, QPalette::WindowText, ToQColor(control.foreColor));
  if (palette != widget->palette()) widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

PaintedWidget::PaintedWidget(Control& control, QWidget* parent) : QWidget(parent), control_(control) {}

void PaintedWidget::Sync() {
  // The scale is in the key because an unchanged control still needs a new picture at another zoom
  // or pixel ratio.
  std::string key = PaintKey(control_) + std::to_string(DeviceScale(*this));
  if (key == key_) return;
  key_ = std::move(key);
  image_ = QImage();
  update();
}

void PaintedWidget::paintEvent(QPaintEvent*) {
  const double scale = DeviceScale(*this);
  if (image_.isNull() || scale_ != scale) {
    scale_ = scale;
    image_ = ToQImage(PaintAlone(control_, scale));
    // The zoom is divided out so that it still enlarges the picture: pixel ratio 2 at zoom 1.5
    // gives scale 3, and 3 / 1.5 leaves 2 picture pixels to each widget pixel.
    image_.setDevicePixelRatio(scale / control_.ShownZoom());
  }
  QPainter painter(this);
  painter.drawImage(0, 0, image_);
}

double ZoomOf(const QWidget* widget) {
  if (const auto* picture = dynamic_cast<const PictureWidget*>(widget)) return picture->Box().ShownZoom();
  if (const auto* painted = dynamic_cast<const PaintedWidget*>(widget)) return painted->Model().ShownZoom();
  return 1.0;
}

}  // namespace rt
