#include "runtime/qt/accessibility.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QRadioButton>
#include <QToolButton>

#include "runtime/base/translation.h"
#include "runtime/forms/picture_box.h"
#include "runtime/forms/shown_text.h"
#include "runtime/qt/presenter.h"
#include "runtime/qt/widgets.h"

namespace rt {
namespace {

// Qt calls an auto-exclusive radio button a radio button and any other a
// check box; the presenter turns auto-exclusion off because the model's
// groups decide, and an option button with no option of its group chosen
// must show unchecked, which Qt's exclusion would refuse.
class OptionAccessible : public QAccessibleWidget {
 public:
  explicit OptionAccessible(QRadioButton* button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = Button()->isChecked();
    return state;
  }

  QString text(QAccessible::Text t) const override {
    QString text = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && text.isEmpty()) text = DisplayCaption(Button()->text().toStdString());
    return text;
  }

  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == pressAction() && Button()->isEnabled()) {
      Button()->click();
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  QRadioButton* Button() const { return static_cast<QRadioButton*>(widget()); }
};

QAccessible::Role RoleOf(AccessibleRole role) {
  switch (role) {
    case AccessibleRole::Button:
      return QAccessible::Button;
    case AccessibleRole::Text:
      return QAccessible::StaticText;
    case AccessibleRole::ByKind:
      break;
  }
  return QAccessible::Graphic;
}

// A picture box is what the form says it acts as; a button one can be
// pressed from the reader as with the mouse.
class PictureAccessible : public QAccessibleWidget {
 public:
  explicit PictureAccessible(PictureWidget* widget)
      : QAccessibleWidget(widget, RoleOf(widget->Box().accessibleRole)), box_(widget->Box()) {}

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (box_.accessibleRole == AccessibleRole::Button) names.prepend(pressAction());
    return names;
  }
  void doAction(const QString& action) override {
    if (action == pressAction() && box_.accessibleRole == AccessibleRole::Button) {
      PictureBox& box = box_;
      Presenter::Deliver([&box] { box.Press(); });
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  PictureBox& box_;
};

// The arrows are its children; the number is in the buddy and here.
class UpDownAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit UpDownAccessible(UpDownWidget* widget)
      : QAccessibleWidget(widget, QAccessible::SpinBox), model_(widget->Model()) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QVariant currentValue() const override { return model_.Value(); }
  void setCurrentValue(const QVariant& value) override {
    UpDown& model = model_;
    const int v = value.toInt();
    Presenter::Deliver([&model, v] {
      if (model.Usable()) model.SetValue(v);
    });
  }
  QVariant maximumValue() const override { return model_.max; }
  QVariant minimumValue() const override { return model_.min; }
  QVariant minimumStepSize() const override { return model_.increment; }

 private:
  UpDown& model_;
};

QAccessibleInterface* Account(const QString& className, QObject* object) {
  if (className == QLatin1String("QRadioButton"))
    return new OptionAccessible(static_cast<QRadioButton*>(object));
  // Ours have no meta-object of their own: Qt asks for them as plain widgets.
  if (className != QLatin1String("QWidget")) return nullptr;
  if (auto* picture = dynamic_cast<PictureWidget*>(object)) return new PictureAccessible(picture);
  if (auto* upDown = dynamic_cast<UpDownWidget*>(object)) return new UpDownAccessible(upDown);
  return nullptr;
}

// A reader hears a painted panel change by this event.
void Announce(QWidget* widget, QAccessible::Event type) {
  QAccessibleEvent event(widget, type);
  QAccessible::updateAccessibility(&event);
}

QString NameOf(const Control& control) {
  if (!control.accessibleName.empty()) return QString::fromStdString(Tr(control.accessibleName));
  if (control.Kind() == ControlKind::UpDown) {
    if (const TextBox* buddy = static_cast<const UpDown&>(control).Buddy()) return NameOf(*buddy);
  }
  return DisplayCaption(ShownCaption(control));
}

}  // namespace

void InstallAccessibility() {
  static bool done = false;
  if (done) return;
  done = true;
  QAccessible::installFactory(Account);
}

void SyncAccessibility(const Control& control, QWidget* widget) {
  // An empty name leaves Qt's own, such as a text box's from its label.
  const QString name = NameOf(control);
  if (widget->accessibleName() != name) {
    widget->setAccessibleName(name);
    Announce(widget, QAccessible::NameChanged);
  }
  const QString description = QString::fromStdString(Tr(control.accessibleDescription));
  if (widget->accessibleDescription() != description) {
    widget->setAccessibleDescription(description);
    Announce(widget, QAccessible::DescriptionChanged);
  }
  if (control.Kind() == ControlKind::UpDown) {
    // The arrows say whose number they step.
    for (QToolButton* arrow : widget->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
      if (arrow->accessibleDescription() != name) arrow->setAccessibleDescription(name);
    const int value = static_cast<const UpDown&>(control).Value();
    if (widget->property("accessibleValue") != value) {
      widget->setProperty("accessibleValue", value);
      QAccessibleValueChangeEvent event(widget, value);
      QAccessible::updateAccessibility(&event);
    }
  }
}

}  // namespace rt
