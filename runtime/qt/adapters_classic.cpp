// Adapters of the controls the game's forms use.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "runtime/forms/picture_box.h"
#include "runtime/forms/shown_text.h"
#include "runtime/qt/adapters_list.h"
#include "runtime/qt/presenter.h"
#include "runtime/qt/widgets.h"

namespace rt {
namespace {

// A slot that delivers `action` as one user event.
template <class Action>
auto Delivered(Action action) {
  // The action is copied into the slot because the connection outlives this call. What the action
  // holds by reference, such as the control, has to live as long as the connection.
  return [action] { Presenter::Deliver(action); };
}

QString Caption(const Control& control) { return QString::fromStdString(ShownCaption(control)); }

QWidget* BuildPictureBox(Control& control, QWidget* parent, const AdapterContext&) {
  return new PictureWidget(static_cast<PictureBox&>(control), parent);
}
// The cast is unchecked: the widget must come from the build function of the same table entry. The
// other sync functions here rely on this too.
void SyncPictureBox(Control&, QWidget* widget) { static_cast<PictureWidget*>(widget)->SyncImage(); }

QWidget* BuildCommandButton(Control& control, QWidget* parent, const AdapterContext& context) {
  auto* button = new QPushButton(parent);
  QObject::connect(button, &QPushButton::clicked, context.receiver,
                   Delivered([&control] { control.Press(); }));
  return button;
}
void SyncCommandButton(Control& control, QWidget* widget) {
  auto* button = static_cast<QPushButton*>(widget);
  if (button->text() != Caption(control)) button->setText(Caption(control));
  // The frame of the default goes with the focus to whichever button Return presses.
  const Form* form = control.Owner();
  // The form is asked at each sync, as its answer moves with the focus. A control without a form
  // falls back on its own flag.
  const bool isDefault =
      form ? form->ReturnButton() == &control : static_cast<CommandButton&>(control).isDefault;
  if (button->isDefault() != isDefault) button->setDefault(isDefault);
}

QWidget* BuildOptionButton(Control& control, QWidget* parent, const AdapterContext& context) {
  auto* button = new QRadioButton(parent);
  button->setAutoExclusive(false);  // the model keeps its groups
  // QRadioButton emits clicked for a press but not for setChecked, so SyncOptionButton can write
  // the model's value without it coming back as a press.
  QObject::connect(button, &QRadioButton::clicked, context.receiver,
                   Delivered([&control] { control.Press(); }));
  return button;
}
void SyncOptionButton(Control& control, QWidget* widget) {
  auto* button = static_cast<QRadioButton*>(widget);
  if (button->text() != Caption(control)) button->setText(Caption(control));
  // Qt switches the button by itself on a click. Writing the model's value at each sync puts the
  // button back wherever the model decided otherwise.
  button->setChecked(static_cast<OptionButton&>(control).Value());
  SyncColors(control, widget, true);
}

QWidget* BuildCheckBox(Control& control, QWidget* parent, const AdapterContext& context) {
  auto* box = new QCheckBox(parent);
  // As with the option button, setCheckState does not emit clicked, so no look at the syncing flag
  // is needed.
  QObject::connect(box, &QCheckBox::clicked, context.receiver, Delivered([&control] { control.Press(); }));
  return box;
}
void SyncCheckBox(Control& control, QWidget* widget) {
  auto* box = static_cast<QCheckBox*>(widget);
  if (box->text() != Caption(control)) box->setText(Caption(control));
  const int value = static_cast<CheckBox&>(control).Value();
  // A value other than the two named ones shows as unchecked. Setting the partial state also makes
  // the box tristate in Qt, so a click may step through three states on screen; the next sync
  // shows the model's again.
  box->setCheckState(value == kChecked  ? Qt::Checked
                     : value == kGrayed ? Qt::PartiallyChecked
                                        : Qt::Unchecked);
  SyncColors(control, widget, true);
}

QWidget* BuildTextBox(Control& control, QWidget* parent, const AdapterContext& context) {
  auto* edit = new QLineEdit(parent);
  auto& model = static_cast<TextBox&>(control);
  // The signal textEdited comes from the user's editing and not from setText, so a sync does not
  // reach Type. The text is captured by value because the reference is good only during the
  // signal.
  QObject::connect(edit, &QLineEdit::textEdited, context.receiver, [&model](const QString& text) {
    Presenter::Deliver([&model, text] { model.Type(text.toStdString()); });
  });
  return edit;
}
void SyncTextBox(Control& control, QWidget* widget) {
  auto* edit = static_cast<QLineEdit*>(widget);
  auto& model = static_cast<TextBox&>(control);
  const QString text = QString::fromStdString(model.Text());
  // QLineEdit's setText moves the cursor to the end and drops the selection. Leaving an equal text
  // alone lets the user go on typing in the middle of a line.
  if (edit->text() != text) edit->setText(text);
  // Set only when they change: Qt sets the text again for a length, and the
  // user's selection would go at every update.
  if (edit->isReadOnly() != model.locked) edit->setReadOnly(model.locked);
  // A length of zero or less sets no limit of the model's own, and the field gets QLineEdit's
  // default, 32767. A maxLength of 8 is passed on as 8.
  const int maxLength = model.maxLength > 0 ? model.maxLength : 32767;
  if (edit->maxLength() != maxLength) edit->setMaxLength(maxLength);
}

QWidget* BuildUpDown(Control& control, QWidget* parent, const AdapterContext&) {
  return new UpDownWidget(static_cast<UpDown&>(control), parent);
}
// Fills the sync place in the up-down's table entry; its widget was handed the model when it was
// built.
void SyncNothing(Control&, QWidget*) {}

QWidget* BuildScrollBar(Control& control, QWidget* parent, const AdapterContext& context) {
  auto& model = static_cast<ScrollBar&>(control);
  auto* bar =
      new QScrollBar(model.orientation == Orientation::Horizontal ? Qt::Horizontal : Qt::Vertical, parent);
  // The pointer is kept and not the flag's present value, since the flag changes after the widget
  // is built and the slot has to read it at each signal.
  const bool* syncing = context.syncing;
  QObject::connect(bar, &QScrollBar::valueChanged, context.receiver, [syncing, bar, &model](int value) {
    // QScrollBar emits valueChanged for setValue as well, and for setRange when that moves the
    // value. Without this test a sync would come back to the model as a move by the user.
    if (*syncing) return;
    Presenter::Deliver([bar, &model, value] {
      // With the thumb held down the move is a drag still under way, which sliderReleased ends
      // through Release. A change from the arrows, the page area or the keys has no such end and
      // is set at once.
      if (bar->isSliderDown()) {
        model.Drag(value);
      } else {
        model.SetValue(value);
      }
    });
  });
  QObject::connect(bar, &QScrollBar::sliderReleased, context.receiver,
                   Delivered([&model] { model.Release(); }));
  return bar;
}
void SyncScrollBar(Control& control, QWidget* widget) {
  auto* bar = static_cast<QScrollBar*>(widget);
  auto& model = static_cast<ScrollBar&>(control);
  // The model may have its ends the other way round, which Qt does not take: setRange(10, 0) would
  // leave 10 as the only value. Min 10 and Max 0 therefore become the range 0 to 10. The range
  // comes before the value, because Qt clamps a value to the range in force.
  bar->setRange(std::min(model.Min(), model.Max()), std::max(model.Min(), model.Max()));
  bar->setSingleStep(model.smallChange);
  bar->setPageStep(model.largeChange);
  // A thumb the user is holding is left where it is; otherwise a sync during the drag could pull
  // it away from the pointer.
  if (!bar->isSliderDown() && bar->value() != model.Value()) bar->setValue(model.Value());
}

QWidget* BuildLabel(Control&, QWidget* parent, const AdapterContext&) {
  auto* label = new QLabel(parent);
  label->setAutoFillBackground(true);
  return label;
}
void SyncLabel(Control& control, QWidget* widget) {
  auto* label = static_cast<QLabel*>(widget);
  auto& model = static_cast<Label&>(control);
  // With a control to give the focus to, the access key is underlined and works.
  const std::string caption = ShownCaption(model);
  const QString text = label->buddy() ? QString::fromStdString(caption) : DisplayCaption(caption);
  if (label->text() != text) label->setText(text);
  label->setWordWrap(model.wordWrap);
  label->setAlignment((model.alignment == Alignment::Left    ? Qt::AlignLeft
                       : model.alignment == Alignment::Right ? Qt::AlignRight
                                                             : Qt::AlignHCenter) |
                      Qt::AlignTop);
  label->setFrameStyle(model.border ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
  SyncColors(control, widget, true);
  // Has to follow SyncColors, which may turn the background fill on; in the other order a
  // transparent label would get a filled background.
  label->setAutoFillBackground(!model.transparent);
}

QWidget* BuildFrame(Control&, QWidget* parent, const AdapterContext&) { return new QGroupBox(parent); }
void SyncFrame(Control& control, QWidget* widget) {
  auto* box = static_cast<QGroupBox*>(widget);
  const QString title = DisplayCaption(ShownCaption(control));
  if (box->title() != title) box->setTitle(title);
  SyncColors(control, widget, true);
}

QWidget* BuildImage(Control&, QWidget* parent, const AdapterContext&) { return new QLabel(parent); }
void SyncImage(Control& control, QWidget* widget) {
  auto* label = static_cast<QLabel*>(widget);
  auto& model = static_cast<ImageBox&>(control);
  // A picture with drawings for denser screens is shown at the device's pixels.
  const double scale = model.pictureSteps ? DeviceScale(*label) : 1;
  const QSize size(DeviceLength(model.picture.Width(), scale), DeviceLength(model.picture.Height(), scale));
  if (label->pixmap().size() != size || label->pixmap().isNull() ||
      label->pixmap().devicePixelRatio() != scale) {
    QPixmap pixmap;
    if (scale == 1) {
      pixmap = QPixmap::fromImage(ToQImage(model.picture));
    } else {
      // Gives a drawing together with the scale it was drawn at. ScaledCopy needs both scales to
      // bring that drawing to the size of the device bitmap.
      const auto [drawing, drawnAt] = PictureForScale(model.picture, model.pictureSteps, scale);
      Bitmap device(size.width(), size.height());
      ScaledCopy(device, scale, *drawing, drawnAt);
      pixmap = QPixmap::fromImage(ToQImage(device));
      // Tells Qt how many pixels make one unit, so the denser picture keeps its place on the form:
      // 96 pixels at scale 2 take up 48 units.
      pixmap.setDevicePixelRatio(scale);
    }
    label->setPixmap(pixmap);
  }
  label->setScaledContents(model.stretch);
}

}  // namespace

// Each row ties a kind to functions that cast the control without a check, so a kind must stand
// with the functions for its own class. AdapterOf takes the first match and this table is added
// first, so a kind listed in both tables would be served from here. A row that leaves out the last
// field gets no click on release.
void AddClassicAdapters(std::vector<ControlAdapter>& adapters) {
  adapters.insert(adapters.end(), {
                                      {ControlKind::PictureBox, BuildPictureBox, SyncPictureBox},
                                      {ControlKind::CommandButton, BuildCommandButton, SyncCommandButton},
                                      {ControlKind::OptionButton, BuildOptionButton, SyncOptionButton},
                                      {ControlKind::CheckBox, BuildCheckBox, SyncCheckBox},
                                      {ControlKind::TextBox, BuildTextBox, SyncTextBox},
                                      {ControlKind::UpDown, BuildUpDown, SyncNothing},
                                      {ControlKind::ScrollBar, BuildScrollBar, SyncScrollBar},
                                      {ControlKind::Label, BuildLabel, SyncLabel, true},
                                      {ControlKind::Frame, BuildFrame, SyncFrame, true},
                                      {ControlKind::Image, BuildImage, SyncImage, true},
                                  });
}

}  // namespace rt
