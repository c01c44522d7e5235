#pragma once
// One adapter per control kind: how the presenter builds the kind's widget
// (wiring the widget's signals to the model through Presenter::Deliver) and
// how it brings the widget up to date with the model. What every kind shares
// (place, visibility, enabled, tip, font, pointer) the presenter does itself.

#include <QImage>
#include <QWidget>
#include <string>

#include "runtime/forms/control.h"

namespace rt {

struct AdapterContext {
  QObject* receiver;    // owns the signal connections
  const bool* syncing;  // true while the presenter writes the model into the widgets
};

struct ControlAdapter {
  ControlKind kind;
  QWidget* (*build)(Control& control, QWidget* parent, const AdapterContext& context);
  void (*sync)(Control& control, QWidget* widget);
  bool clickOnRelease = false;  // the widget has no click of its own: a left-button release presses it
};

// std::logic_error for a kind without an adapter.
const ControlAdapter& AdapterOf(ControlKind kind);

// The control's back colour (and fore colour) as the widget's palette.
void SyncColors(Control& control, QWidget* widget, bool withText);

// A widget drawn by the control's software painter: for the kinds whose look
// no stock widget has. It paints again only when what the painter reads has
// changed, so a window brought up to date many times a second (as during a
// copy) costs nothing while its pictures stay the same.
class PaintedWidget : public QWidget {
 public:
  PaintedWidget(Control& control, QWidget* parent);
  void Sync();
  Control& Model() const { return control_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Control& control_;
  std::string key_;  // of the picture below
  QImage image_;
  double scale_ = 0;  // the device scale image_ was drawn at
};

// The zoom a control's widget (a picture box's or a painted control's) is
// shown at, its containers' included; 1 for any other widget. DeviceScale
// multiplies it into the device's pixel ratio.
double ZoomOf(const QWidget* widget);

}  // namespace rt
