#include "runtime/qt/presenter.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <map>
#include <vector>

#include "runtime/qt/services.h"
#include "runtime/qt/widgets.h"

namespace rt {

QImage ToQImage(const Bitmap& bitmap) {
  QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_RGB32);
  for (int y = 0; y < bitmap.Height(); ++y) {
    const Color* in = bitmap.Row(y);
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < bitmap.Width(); ++x) out[x] = qRgb(RedOf(in[x]), GreenOf(in[x]), BlueOf(in[x]));
  }
  return image;
}

namespace {

std::vector<Presenter::Impl*>& OpenPresenters() {
  static std::vector<Presenter::Impl*> open;
  return open;
}

// The form's client area: its background colour, with the controls on it.
class ClientArea : public QWidget {
 public:
  ClientArea(Form& form, QWidget* parent) : QWidget(parent), form_(form) {}
  QSize sizeHint() const override { return {form_.ClientWidth(), form_.ClientHeight()}; }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), ToQColor(form_.backColor)); }
  void resizeEvent(QResizeEvent*) override {
    if (width() == form_.ClientWidth() && height() == form_.ClientHeight()) return;
    Presenter::Deliver([this] { form_.Resize(width(), height()); });
  }

 private:
  Form& form_;
};

class FormWindow : public QMainWindow {
 public:
  explicit FormWindow(Form& form) : form_(form) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    bool closed = false;
    Presenter::Deliver([&] { closed = form_.Close(); });
    if (closed) {
      event->accept();
    } else {
      event->ignore();
    }
  }

 private:
  Form& form_;
};

}  // namespace

struct Presenter::Impl : public QObject {
  explicit Impl(Form& model) : form(model), window(model), client(new ClientArea(model, &window)) {}

  void Build();
  QWidget* BuildControl(Control& control, QWidget* parent);
  void BuildMenu(MenuItem& item, QWidget* parent);
  void SyncControl(Control& control, QWidget* widget);
  bool eventFilter(QObject* watched, QEvent* event) override;
  void Sync();

  Form& form;
  FormWindow window;
  ClientArea* client;
  std::vector<std::pair<Control*, QWidget*>> widgets;
  std::map<QObject*, Control*> controlOf;
  std::vector<std::pair<MenuItem*, QAction*>> actions;
  bool syncing = false;
  Color clientColor = kInvalidColor;
};

void Presenter::Impl::Build() {
  window.setCentralWidget(client);
  client->resize(form.ClientWidth(), form.ClientHeight());
  for (Control* control : form.Controls()) {
    QWidget* parent = client;
    for (auto& [c, w] : widgets)
      if (c == control->Parent()) parent = w;
    QWidget* widget = BuildControl(*control, parent);
    widget->setObjectName(QString::fromStdString(control->Name()));
    widgets.emplace_back(control, widget);
    controlOf[widget] = control;
    widget->installEventFilter(this);
  }
  window.installEventFilter(this);
  client->installEventFilter(this);
  for (MenuItem* item : form.MenuBar()) BuildMenu(*item, window.menuBar());
  if (form.MenuBar().empty()) window.menuBar()->hide();
  window.resize(window.sizeHint());  // adjustSize would cap it at part of the screen
  if (!form.sizable) window.setFixedSize(window.sizeHint());
}

QWidget* Presenter::Impl::BuildControl(Control& control, QWidget* parent) {
  auto deliver = [](auto action) { return [action] { Presenter::Deliver(action); }; };
  switch (control.Kind()) {
    case ControlKind::PictureBox:
      return new PictureWidget(static_cast<PictureBox&>(control), parent);
    case ControlKind::CommandButton: {
      auto* button = new QPushButton(parent);
      connect(button, &QPushButton::clicked, this, deliver([&control] { control.Press(); }));
      return button;
    }
    case ControlKind::OptionButton: {
      auto* button = new QRadioButton(parent);
      button->setAutoExclusive(false);  // the model keeps its groups
      connect(button, &QRadioButton::clicked, this, deliver([&control] { control.Press(); }));
      return button;
    }
    case ControlKind::CheckBox: {
      auto* box = new QCheckBox(parent);
      connect(box, &QCheckBox::clicked, this, deliver([&control] { control.Press(); }));
      return box;
    }
    case ControlKind::TextBox: {
      auto* edit = new QLineEdit(parent);
      auto& model = static_cast<TextBox&>(control);
      connect(edit, &QLineEdit::textEdited, this, [&model](const QString& text) {
        Presenter::Deliver([&model, text] { model.Type(text.toStdString()); });
      });
      return edit;
    }
    case ControlKind::UpDown:
      return new UpDownWidget(static_cast<UpDown&>(control), parent);
    case ControlKind::ScrollBar: {
      auto& model = static_cast<ScrollBar&>(control);
      auto* bar = new QScrollBar(model.orientation == Orientation::Horizontal ? Qt::Horizontal : Qt::Vertical,
                                 parent);
      connect(bar, &QScrollBar::valueChanged, this, [this, bar, &model](int value) {
        if (syncing) return;
        Presenter::Deliver([bar, &model, value] {
          if (bar->isSliderDown()) {
            model.Drag(value);
          } else {
            model.SetValue(value);
          }
        });
      });
      connect(bar, &QScrollBar::sliderReleased, this, deliver([&model] { model.Release(); }));
      return bar;
    }
    case ControlKind::Label: {
      auto* label = new QLabel(parent);
      label->setAutoFillBackground(true);
      return label;
    }
    case ControlKind::Frame:
      return new QGroupBox(parent);
    case ControlKind::Image:
      return new QLabel(parent);
  }
  return new QWidget(parent);
}

void Presenter::Impl::BuildMenu(MenuItem& item, QWidget* parent) {
  QAction* action = nullptr;
  if (!item.Items().empty()) {
    auto* menu = new QMenu(parent);
    for (MenuItem* child : item.Items()) BuildMenu(*child, menu);
    action = menu->menuAction();
  } else if (item.IsSeparator()) {
    action = new QAction(parent);
    action->setSeparator(true);
  } else {
    action = new QAction(parent);
    connect(action, &QAction::triggered, this, [&item] { Presenter::Deliver([&item] { item.Press(); }); });
  }
  action->setObjectName(QString::fromStdString(item.Name()));
  parent->addAction(action);
  actions.emplace_back(&item, action);
}

void Presenter::Impl::SyncControl(Control& control, QWidget* widget) {
  int dx = 0, dy = 0;
  if (Control* parent = control.Parent(); parent && parent->Kind() == ControlKind::PictureBox)
    dx = dy = static_cast<PictureBox*>(parent)->BorderWidth();
  const QRect geometry(control.Left() + dx, control.Top() + dy, control.Width(), control.Height());
  if (widget->geometry() != geometry) widget->setGeometry(geometry);
  if (widget->isVisibleTo(widget->parentWidget()) != control.visible) widget->setVisible(control.visible);
  if (widget->isEnabled() != control.enabled) widget->setEnabled(control.enabled);
  const QString tip = QString::fromStdString(control.toolTip);
  if (widget->toolTip() != tip) widget->setToolTip(tip);
  const QFont font = ToQFont(control.font);
  if (widget->font() != font) widget->setFont(font);
  if (widget->cursor().shape() != ToCursorShape(control.mousePointer))
    widget->setCursor(ToCursorShape(control.mousePointer));
  const QString caption = QString::fromStdString(control.caption);
  auto setPalette = [&](bool withText) {
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), ToQColor(control.backColor));
    if (withText) palette.setColor(QPalette::WindowText, ToQColor(control.foreColor));
    if (palette != widget->palette()) widget->setPalette(palette);
    widget->setAutoFillBackground(true);
  };

  switch (control.Kind()) {
    case ControlKind::PictureBox:
      static_cast<PictureWidget*>(widget)->SyncImage();
      break;
    case ControlKind::CommandButton: {
      auto* button = static_cast<QPushButton*>(widget);
      if (button->text() != caption) button->setText(caption);
      break;
    }
    case ControlKind::OptionButton: {
      auto* button = static_cast<QRadioButton*>(widget);
      if (button->text() != caption) button->setText(caption);
      button->setChecked(static_cast<OptionButton&>(control).Value());
      setPalette(true);
      break;
    }
    case ControlKind::CheckBox: {
      auto* box = static_cast<QCheckBox*>(widget);
      if (box->text() != caption) box->setText(caption);
      const int value = static_cast<CheckBox&>(control).Value();
      box->setCheckState(value == kChecked  ? Qt::Checked
                         : value == kGrayed ? Qt::PartiallyChecked
                                            : Qt::Unchecked);
      setPalette(true);
      break;
    }
    case ControlKind::TextBox: {
      auto* edit = static_cast<QLineEdit*>(widget);
      auto& model = static_cast<TextBox&>(control);
      const QString text = QString::fromStdString(model.Text());
      if (edit->text() != text) edit->setText(text);
      edit->setReadOnly(model.locked);
      break;
    }
    case ControlKind::UpDown:
      break;
    case ControlKind::ScrollBar: {
      auto* bar = static_cast<QScrollBar*>(widget);
      auto& model = static_cast<ScrollBar&>(control);
      bar->setRange(std::min(model.Min(), model.Max()), std::max(model.Min(), model.Max()));
      bar->setSingleStep(model.smallChange);
      bar->setPageStep(model.largeChange);
      if (!bar->isSliderDown() && bar->value() != model.Value()) bar->setValue(model.Value());
      break;
    }
    case ControlKind::Label: {
      auto* label = static_cast<QLabel*>(widget);
      auto& model = static_cast<Label&>(control);
      const QString text = DisplayCaption(model.caption);
      if (label->text() != text) label->setText(text);
      label->setWordWrap(model.wordWrap);
      label->setAlignment((model.alignment == Alignment::Left    ? Qt::AlignLeft
                           : model.alignment == Alignment::Right ? Qt::AlignRight
                                                                 : Qt::AlignHCenter) |
                          Qt::AlignTop);
      label->setFrameStyle(model.border ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
      setPalette(true);
      label->setAutoFillBackground(!model.transparent);
      break;
    }
    case ControlKind::Frame: {
      auto* box = static_cast<QGroupBox*>(widget);
      const QString title = DisplayCaption(control.caption);
      if (box->title() != title) box->setTitle(title);
      setPalette(true);
      break;
    }
    case ControlKind::Image: {
      auto* label = static_cast<QLabel*>(widget);
      auto& model = static_cast<ImageBox&>(control);
      if (label->pixmap().size() != QSize(model.picture.Width(), model.picture.Height()) ||
          label->pixmap().isNull())
        label->setPixmap(QPixmap::fromImage(ToQImage(model.picture)));
      label->setScaledContents(model.stretch);
      break;
    }
  }
}

bool Presenter::Impl::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && form.keyPreview && form.onKeyPress) {
    const QString text = static_cast<QKeyEvent*>(event)->text();
    if (text.size() == 1 && text[0].unicode() < 128) {
      const int key = text[0].unicode();
      Presenter::Deliver([this, key] { form.onKeyPress(key); });
      return true;
    }
  }
  // Labels, pictures and frames have no click of their own in Qt.
  if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (auto it = controlOf.find(watched); it != controlOf.end()) {
      Control* control = it->second;
      const ControlKind kind = control->Kind();
      if (kind == ControlKind::Label || kind == ControlKind::Image || kind == ControlKind::Frame) {
        Presenter::Deliver([control] { control->Press(); });
        return true;
      }
    }
  }
  if (event->type() == QEvent::FocusIn && !syncing) {
    auto it = controlOf.find(watched);
    if (it != controlOf.end()) {
      Control* control = it->second;
      Presenter::Deliver([control] { control->SetFocus(); });
    }
  }
  return false;
}

Presenter::Presenter(Form& form) : impl_(std::make_unique<Impl>(form)) {
  impl_->Build();
  OpenPresenters().push_back(impl_.get());
  Sync();
}

Presenter::~Presenter() { std::erase(OpenPresenters(), impl_.get()); }

Form& Presenter::Model() const { return impl_->form; }
QWidget* Presenter::Window() const { return &impl_->window; }

void Presenter::Show() {
  Deliver([this] { impl_->form.Show(); });
}

void Presenter::Hide() {
  impl_->form.visible = false;
  Sync();
}

void Presenter::Sync() { impl_->Sync(); }

void Presenter::Impl::Sync() {
  syncing = true;
  const QString title = QString::fromStdString(form.caption);
  if (window.windowTitle() != title) window.setWindowTitle(title);
  if (!form.icon.Empty() && window.windowIcon().isNull())
    window.setWindowIcon(QIcon(QPixmap::fromImage(ToQImage(form.icon))));
  window.setCursor(ToCursorShape(form.mousePointer));
  window.setEnabled(form.enabled);
  if (form.backColor != clientColor) {
    clientColor = form.backColor;
    client->update();
  }
  for (auto& [control, widget] : widgets) SyncControl(*control, widget);
  for (auto& [item, action] : actions) {
    const QString text = QString::fromStdString(item->caption);
    if (action->text() != text && !item->IsSeparator()) action->setText(text);
    action->setCheckable(item->checked);
    action->setChecked(item->checked);
    action->setEnabled(item->enabled);
    action->setVisible(item->visible);
    const QKeySequence shortcut(QString::fromStdString(item->shortcut));
    if (action->shortcut() != shortcut) action->setShortcut(shortcut);
  }
  // The model owns the keyboard focus.
  if (Control* focused = form.Focused()) {
    for (auto& [control, widget] : widgets)
      if (control == focused && !widget->hasFocus() && widget->isVisible()) widget->setFocus();
  }
  syncing = false;
  if (form.Closed()) {
    // The form ended itself (such as after File, Exit): the window goes with it.
    if (window.isVisible()) window.close();
  } else if (form.visible != window.isVisible()) {
    window.setVisible(form.visible);
  }
}

bool Presenter::SaveScreenshot(const std::string& path) const {
  SyncAll();
  return impl_->window.grab().save(QString::fromStdString(path), "PNG");
}

void Presenter::Deliver(const std::function<void()>& action) {
  if (QtClockDriver* driver = QtClockDriver::Current()) driver->Touch();
  try {
    action();
  } catch (const std::exception& error) {
    QMessageBox::critical(QApplication::activeWindow(), "Error", QString::fromStdString(error.what()));
  }
  SyncAll();
}

void Presenter::SyncAll() {
  // A window may open or close another one while it is brought up to date.
  const std::vector<Impl*> open = OpenPresenters();
  for (Impl* impl : open) {
    const std::vector<Impl*>& now = OpenPresenters();
    if (std::find(now.begin(), now.end(), impl) != now.end()) impl->Sync();
  }
}

}  // namespace rt
