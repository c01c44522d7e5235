#include "runtime/qt/adapters.h"

#include <QPainter>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/forms/render.h"
#include "runtime/qt/adapters_list.h"
#include "runtime/qt/presenter.h"
#include "runtime/qt/widgets.h"

namespace rt {

const ControlAdapter& AdapterOf(ControlKind kind) {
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
  QPalette palette = widget->palette();
  palette.setColor(widget->backgroundRole(), ToQColor(control.backColor));
  if (withText) palette.setColor(QPalette::WindowText, ToQColor(control.foreColor));
  if (palette != widget->palette()) widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

PaintedWidget::PaintedWidget(Control& control, QWidget* parent) : QWidget(parent), control_(control) {}

void PaintedWidget::paintEvent(QPaintEvent*) {
  QPainter(this).drawImage(0, 0, ToQImage(PaintAlone(control_)));
}

}  // namespace rt
