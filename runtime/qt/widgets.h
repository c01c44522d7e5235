#pragma once
// The Qt widgets that have no ready-made counterpart: a picture box's drawing
// area and the two arrows of an up-down control; and the conversions of fonts,
// colours and pointers.

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QImage>
#include <QWidget>

#include "runtime/forms/picture_box.h"

namespace rt {

// How many device pixels a design pixel of the widget's pictures takes: every
// picture the presenter draws for a widget is drawn at this scale.
double DeviceScale(const QWidget& widget);

QFont ToQFont(const Font& font);
QColor ToQColor(Color color);
Qt::CursorShape ToCursorShape(int mousePointer);
QString DisplayCaption(const std::string& caption);  // & access keys as plain text, for labels
int ShiftState(Qt::KeyboardModifiers modifiers);     // as the models' events give it

// Shows a picture box's screen image inside its border and passes the mouse on
// in drawing-area pixels: press, release (as Click), and a double-click as
// DblClick without a second Click. With the focus, the keys no shortcut took
// go to the box (KeyDown, then KeyPress for a character); Tab and Enter come
// through the form.
class PictureWidget : public QWidget {
 public:
  PictureWidget(PictureBox& box, QWidget* parent);
  void SyncImage();
  PictureBox& Box() const { return box_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  MouseEvent ToMouseEvent(QMouseEvent* event) const;

  PictureBox& box_;
  QImage image_;      // the model's screen image as of the last sync, in Qt's pixel order
  double scale_ = 1;  // the image's device pixels a design pixel
  std::uint64_t version_ = 0;
  bool swallowRelease_ = false;  // the release that ends a double-click is no Click
};

// Two arrows; with the focus (Tab reaches it) the Up and Down keys press them,
// and a frame in the highlight colour shows the focus.
class UpDownWidget : public QWidget {
 public:
  UpDownWidget(UpDown& model, QWidget* parent);
  UpDown& Model() const { return model_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  UpDown& model_;
};

}  // namespace rt
