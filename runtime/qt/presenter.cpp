#include "runtime/qt/presenter.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QWheelEvent>
#include <QWindow>
#include <bit>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "runtime/base/files.h"
#include "runtime/base/translation.h"
#include "runtime/forms/shown_text.h"
#include "runtime/qt/accessibility.h"
#include "runtime/qt/adapters.h"
#include "runtime/qt/look.h"
#include "runtime/qt/services.h"
#include "runtime/qt/widgets.h"

namespace rt {

static_assert(std::endian::native == std::endian::little, "pixels are shown as RGBX8888 bytes");

QImage ViewAsQImage(const Bitmap& bitmap) {
  if (bitmap.Empty()) return {};
  return QImage(reinterpret_cast<const uchar*>(bitmap.Pixels().data()), bitmap.Width(), bitmap.Height(),
                static_cast<qsizetype>(bitmap.Width()) * 4, QImage::Format_RGBX8888);
}

QImage ToQImage(const Bitmap& bitmap) { return ViewAsQImage(bitmap).copy(); }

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
  void paintEvent(QPaintEvent*) override {
    const bool desktop = form_.desktopLook && form_.backColor == kColorButtonFace;
    QPainter(this).fillRect(rect(), desktop ? palette().window().color() : ToQColor(form_.backColor));
  }
  void resizeEvent(QResizeEvent*) override {
    if (width() == form_.ClientWidth() && height() == form_.ClientHeight()) return;
    Presenter::Deliver([this] { form_.Resize(width(), height()); });
  }

 private:
  Form& form_;
};

WindowState StateOf(Qt::WindowStates states) {
  if (states & Qt::WindowMinimized) return WindowState::Minimized;
  if (states & Qt::WindowFullScreen) return WindowState::FullScreen;
  if (states & Qt::WindowMaximized) return WindowState::Maximized;
  return WindowState::Normal;
}

Qt::WindowStates QtStateOf(WindowState state) {
  switch (state) {
    case WindowState::Minimized:
      return Qt::WindowMinimized;
    case WindowState::Maximized:
      return Qt::WindowMaximized;
    case WindowState::FullScreen:
      return Qt::WindowFullScreen;
    case WindowState::Normal:
      break;
  }
  return Qt::WindowNoState;
}

// The frame and caption buttons the form asks for.
Qt::WindowFlags FlagsOf(const Form& form) {
  // A splash stays above the program's windows for its short life, also above
  // the main window that appears while it is up.
  if (form.borderStyle == BorderStyle::None)
    return (form.showInTaskbar ? Qt::Window : Qt::SplashScreen | Qt::WindowStaysOnTopHint) |
           Qt::FramelessWindowHint;
  const Qt::WindowFlags kind = !form.showInTaskbar                       ? Qt::Tool
                               : form.borderStyle == BorderStyle::Dialog ? Qt::Dialog
                                                                         : Qt::Window;
  Qt::WindowFlags flags = kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (!form.Resizable()) flags |= Qt::MSWindowsFixedSizeDialogHint;
  if (form.captionButtons.systemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (form.borderStyle != BorderStyle::Dialog && form.captionButtons.minimize)
    flags |= Qt::WindowMinimizeButtonHint;
  if (form.borderStyle != BorderStyle::Dialog && form.captionButtons.maximize && form.Resizable())
    flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

class FormWindow : public QMainWindow {
 public:
  explicit FormWindow(Form& form) : form_(form) {}
  // A Tab key is on its way: Qt also moves the focus on when the focused
  // widget hides or greys, and that move is no key of the user's.
  bool tabKey = false;

 protected:
  void changeEvent(QEvent* event) override {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    const WindowState state = StateOf(windowState());
    // An owned window is minimised with its owner, as window managers do
    // with a transient window: the owner hears it, the owned window keeps
    // the state it comes back in.
    Form& target = state == WindowState::Minimized && form_.ownerForm ? *form_.ownerForm : form_;
    if (state != target.State()) Presenter::Deliver([&target, state] { target.SetState(state); });
  }

  // Tab and Shift+Tab follow the form's own order, which knows what the user
  // can see: Qt's chain would also stop at controls hidden under others.
  bool focusNextPrevChild(bool next) override {
    if (!std::exchange(tabKey, false)) {
      // The program may have put the focus where it belongs before Qt saw
      // the old control go (a wizard's new page): moving on from there
      // would land on the control after it.
      Presenter::Deliver([this, next] {
        const std::vector<Control*> order = form_.TabOrder();
        if (std::find(order.begin(), order.end(), form_.Focused()) == order.end()) form_.SelectNext(next);
      });
      return true;
    }
    setAttribute(Qt::WA_KeyboardFocusChange);  // the style shows the focus only after keyboard moves
    Presenter::Deliver([this, next] { form_.HandleKey(next ? FormKey::Tab : FormKey::BackTab); });
    return true;
  }

  // A wheel turn no control took (the scroll bars take their own) goes to the form.
  void wheelEvent(QWheelEvent* event) override {
    const QPoint angle = event->angleDelta();
    if (form_.onZoomWheel && (event->modifiers() & Qt::ControlModifier) && angle.y() != 0) {
      Presenter::Deliver([this, delta = angle.y()] { form_.onZoomWheel(delta); });
      event->accept();
      return;
    }
    if (!form_.onMouseWheel || angle.isNull()) {
      QMainWindow::wheelEvent(event);
      return;
    }
    const bool horizontal = angle.y() == 0 || (event->modifiers() & Qt::ShiftModifier);
    const int delta = angle.y() != 0 ? angle.y() : angle.x();
    Presenter::Deliver([this, delta, horizontal] { form_.onMouseWheel(delta, horizontal); });
    event->accept();
  }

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
  void BuildMenu(MenuItem& item, QWidget* parent);
  void SyncControl(Control& control, QWidget* widget);
  void SyncWindow();
  void Place();
  bool eventFilter(QObject* watched, QEvent* event) override;
  void Sync();

  Form& form;
  FormWindow window;
  ClientArea* client;
  std::vector<std::pair<Control*, QWidget*>> widgets;
  std::map<QObject*, Control*> controlOf;
  std::vector<std::pair<MenuItem*, QAction*>> actions;
  bool syncing = false;
  bool placed = false;
  bool iconSet = false;
  Color clientColor = kInvalidColor;
  QEventLoop* modalLoop = nullptr;  // running while the form is shown modally
};

namespace {

// Edges are rounded, not sizes, so that zoomed neighbours still meet; a
// control of some size never vanishes.
QRect ZoomedGeometry(const Control& control, const Rect& inside, double zoom, double outer) {
  auto edge = [](double at) { return static_cast<int>(std::lround(at)); };
  const double left = inside.left * outer + control.Left() * zoom,
               top = inside.top * outer + control.Top() * zoom;
  const int x = edge(left), y = edge(top);
  const int w = control.Width() > 0 ? std::max(1, edge(left + control.Width() * zoom) - x) : control.Width();
  const int h =
      control.Height() > 0 ? std::max(1, edge(top + control.Height() * zoom) - y) : control.Height();
  return {x, y, w, h};
}

Presenter::Impl* OpenPresenterOf(const Form* form) {
  for (Presenter::Impl* impl : OpenPresenters())
    if (&impl->form == form) return impl;
  return nullptr;
}

}  // namespace

void Presenter::Impl::Build() {
  InstallAccessibility();
  window.setWindowFlags(FlagsOf(form));
  if (DesktopGivesLook() && !form.desktopLook) window.setPalette(ClassicPalette());
  window.setCentralWidget(client);
  client->resize(form.ClientWidth(), form.ClientHeight());
  const AdapterContext context{this, &syncing};
  std::map<const Control*, QWidget*> widgetOf;
  for (Control* control : form.Controls()) {
    auto parent = widgetOf.find(control->Parent());
    QWidget* widget = AdapterOf(control->Kind())
                          .build(*control, parent == widgetOf.end() ? client : parent->second, context);
    widget->setObjectName(QString::fromStdString(control->Name()));
    widgets.emplace_back(control, widget);
    widgetOf[control] = widget;
    controlOf[widget] = control;
    widget->installEventFilter(this);
  }
  // A label's access key moves the focus to the control declared after it.
  const std::vector<Control*>& controls = form.Controls();
  for (auto label = controls.begin(); label != controls.end(); ++label) {
    if ((*label)->Kind() != ControlKind::Label || (*label)->caption.find('&') == std::string::npos) continue;
    const auto target = std::find_if(label + 1, controls.end(),
                                     [](const Control* c) { return c->TakesFocus() && c->tabStop; });
    if (target != controls.end()) static_cast<QLabel*>(widgetOf[*label])->setBuddy(widgetOf[*target]);
  }
  window.installEventFilter(this);
  client->installEventFilter(this);
  for (MenuItem* item : form.MenuBar()) BuildMenu(*item, window.menuBar());
  if (form.MenuBar().empty()) window.menuBar()->hide();
  // Qt has no system menu of its own to extend: the extra items open on the client area.
  for (MenuItem* item : form.SystemMenu()) BuildMenu(*item, client);
  if (!form.SystemMenu().empty()) client->setContextMenuPolicy(Qt::ActionsContextMenu);
  window.resize(window.sizeHint());  // adjustSize would cap it at part of the screen
  if (!form.Resizable()) window.setFixedSize(window.sizeHint());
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
  // Captioned now, so that the menu bar has its height when the window is sized.
  if (!item.IsSeparator()) action->setText(QString::fromStdString(Tr(item.caption)));
  parent->addAction(action);
  actions.emplace_back(&item, action);
}

void Presenter::Impl::SyncControl(Control& control, QWidget* widget) {
  const Rect inside = control.Parent() ? control.Parent()->ClientRect() : Rect{};
  const double zoom = control.ShownZoom();
  const double outer = control.Parent() ? control.Parent()->ShownZoom() : 1.0;
  const QRect geometry = ZoomedGeometry(control, inside, zoom, outer);
  if (widget->geometry() != geometry) widget->setGeometry(geometry);
  if (widget->isVisibleTo(widget->parentWidget()) != control.visible) widget->setVisible(control.visible);
  if (widget->isEnabled() != control.enabled) widget->setEnabled(control.enabled);
  const QString tip = QString::fromStdString(Tr(control.toolTip));
  if (widget->toolTip() != tip) widget->setToolTip(tip);
  QFont font = ToQFont(ShownFont(control));
  if (zoom != 1.0) font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * zoom))));
  if (widget->font() != font) widget->setFont(font);
  if (widget->cursor().shape() != ToCursorShape(control.mousePointer))
    widget->setCursor(ToCursorShape(control.mousePointer));
  AdapterOf(control.Kind()).sync(control, widget);
  SyncAccessibility(control, widget);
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
  // Enter and Escape belong to the form's default and cancel buttons.
  if (event->type() == QEvent::KeyPress) {
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    const int key = keyEvent->key();
    const int shift = ShiftState(keyEvent->modifiers());
    window.tabKey = key == Qt::Key_Tab || key == Qt::Key_Backtab;
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (enter || key == Qt::Key_Escape) {
      bool handled = false;
      Presenter::Deliver([&] { handled = form.HandleKey(enter ? FormKey::Enter : FormKey::Escape, shift); });
      if (handled) return true;
    }
    // The arrows step through a group of option buttons, as the form says.
    const int arrow = key == Qt::Key_Left    ? kKeyLeft
                      : key == Qt::Key_Right ? kKeyRight
                      : key == Qt::Key_Up    ? kKeyUp
                      : key == Qt::Key_Down  ? kKeyDown
                                             : 0;
    if (auto it = controlOf.find(watched);
        arrow != 0 && it != controlOf.end() && it->second->Kind() == ControlKind::OptionButton) {
      Presenter::Deliver([&] { form.TypeKey(arrow, shift); });
      return true;
    }
  }
  // Some kinds have no click of their own in Qt.
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (auto it = controlOf.find(watched);
        it != controlOf.end() && AdapterOf(it->second->Kind()).clickOnRelease) {
      Control* control = it->second;
      Presenter::Deliver([control] { control->Press(); });
      return true;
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
  const QString title = QString::fromStdString(Tr(form.caption));
  if (window.windowTitle() != title) window.setWindowTitle(title);
  if (!form.icon.Empty() && !iconSet) {
    iconSet = true;
    const QIcon icon(QPixmap::fromImage(ToQImage(form.icon)));
    window.setWindowIcon(icon);
    // The windows without an icon of their own show the program's.
    if (QApplication::windowIcon().isNull()) QApplication::setWindowIcon(icon);
  }
  window.setCursor(ToCursorShape(form.mousePointer));
  window.setEnabled(form.enabled);
  if (form.backColor != clientColor) {
    clientColor = form.backColor;
    client->update();
  }
  for (auto& [control, widget] : widgets) SyncControl(*control, widget);
  for (auto& [item, action] : actions) {
    const QString text = QString::fromStdString(Tr(item->caption));
    if (action->text() != text && !item->IsSeparator()) action->setText(text);
    action->setCheckable(item->checked);
    action->setChecked(item->checked);
    action->setEnabled(item->enabled);
    action->setVisible(item->visible);
    const QKeySequence shortcut(QString::fromStdString(item->shortcut));
    if (action->shortcut() != shortcut) action->setShortcut(shortcut);
  }
  SyncWindow();
  // The model owns the keyboard focus, also in a window that has just been
  // shown: Qt would otherwise give it to the first control when the window
  // comes up.
  if (Control* focused = form.Focused()) {
    for (auto& [control, widget] : widgets)
      if (control == focused && !widget->hasFocus() && widget->isVisible()) widget->setFocus();
  }
  syncing = false;
}

void Presenter::Impl::SyncWindow() {
  if (form.Closed()) {
    // The form ended itself (such as after File, Exit): the window goes with it.
    if (window.isVisible()) window.close();
  } else if (form.visible != window.isVisible()) {
    if (form.visible) {
      Place();
      // A window hidden while minimised would map minimised again.
      window.setWindowState(QtStateOf(form.State()));
    }
    window.setVisible(form.visible);
  }
  const bool withOwner = form.ownerForm && form.ownerForm->State() == WindowState::Minimized;
  if (window.isVisible() && StateOf(window.windowState()) != form.State() && !withOwner)
    window.setWindowState(QtStateOf(form.State()));
  if (modalLoop && form.ModalDone()) modalLoop->quit();
}

// The first showing puts the window where the form asks, and above its owner.
void Presenter::Impl::Place() {
  if (placed) return;
  placed = true;
  Impl* owner = OpenPresenterOf(form.ownerForm);
  if (owner) {
    window.winId();  // makes the native window, so that it can have a transient parent
    if (QWindow* handle = window.windowHandle()) handle->setTransientParent(owner->window.windowHandle());
  }
  // A window the user may size never starts larger than the screen's free area,
  // with room for the frame the desktop adds around it.
  if (QScreen* screen = window.screen(); screen && form.Resizable()) {
    const QSize room = screen->availableGeometry().marginsRemoved(QMargins(8, 32, 8, 8)).size();
    if (!room.isEmpty() && window.size() != window.size().boundedTo(room))
      window.resize(window.size().boundedTo(room));
  }
  if (form.startPosition == StartPosition::Default) return;
  QPoint place(form.windowLeft, form.windowTop);
  if (form.startPosition == StartPosition::OwnerCenter && owner) {
    place = owner->window.frameGeometry().center() - window.rect().center();
  } else if (form.startPosition != StartPosition::Manual) {
    if (QScreen* screen = window.screen())
      place = screen->availableGeometry().center() - window.rect().center();
  }
  window.move(place);
}

std::string Presenter::SavedPlace() const { return impl_->window.saveGeometry().toBase64().toStdString(); }

bool Presenter::RestorePlace(const std::string& place) {
  const QByteArray bytes = QByteArray::fromStdString(place);
  const QByteArray::FromBase64Result geometry = QByteArray::fromBase64Encoding(bytes);
  if (!geometry || !impl_->window.restoreGeometry(*geometry)) return false;
  // The model owns the window's state, which the first showing puts on the window.
  const WindowState state = StateOf(impl_->window.windowState());
  if (state == WindowState::Maximized || state == WindowState::FullScreen) impl_->form.SetState(state);
  impl_->placed = true;  // the kept place, not the form's start position
  return true;
}

bool Presenter::SaveScreenshot(const std::string& path) const {
  SyncAll();
  // Encoded in memory and written as the PNG writer writes: a pipe or a
  // device is refused rather than waited on for ever.
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!impl_->window.grab().save(&buffer, "PNG")) return false;
  return WriteRegularFile(path, {png.constData(), static_cast<std::size_t>(png.size())}) == 0;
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

void QtWindows::RunModal(Form& form) {
  Presenter::Impl* impl = OpenPresenterOf(&form);
  std::unique_ptr<Presenter> own;
  if (!impl) {
    own = std::make_unique<Presenter>(form);
    impl = OpenPresenterOf(&form);
  }
  impl->window.setWindowModality(Qt::ApplicationModal);
  // The window manager gives the focus back to the dialog's owner, which
  // need not be the window it was opened from (the wizard's Browse): the
  // next key would go to a window the user was not in.
  const QPointer<QWidget> before = QApplication::activeWindow();
  QEventLoop loop;
  impl->modalLoop = &loop;
  impl->Sync();
  if (!form.ModalDone()) loop.exec();
  impl->modalLoop = nullptr;
  // Hidden while still modal: Qt takes a window off its list of modal ones
  // only when it hides a modal window, and every window it blocked would
  // stay dead otherwise.
  impl->window.hide();  // the form hides itself next; its window goes now, not at the next event
  impl->window.setWindowModality(Qt::NonModal);
  if (before && before != &impl->window && before->isVisible()) before->activateWindow();
}

// The dialog belongs to the window in front and blocks the program's windows
// while it is open, as a message box does; the war's timers go on meanwhile.
std::optional<std::string> QtWindows::ChooseFile(const FileRequest& request) {
  Presenter::SyncAll();
  QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(Tr(request.title)));
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setNameFilters(
      {QString::fromStdString(Tr(request.filter)), QString::fromStdString(Tr("All files (*)"))});
  const bool saving = request.purpose == FileRequest::Purpose::Save;
  dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!request.extension.empty()) dialog.setDefaultSuffix(QString::fromStdString(request.extension));
  const QFileInfo offered(QString::fromStdString(request.path));
  if (offered.isDir()) {
    dialog.setDirectory(offered.absoluteFilePath());
  } else if (!request.path.empty()) {
    dialog.setDirectory(offered.absolutePath());
    dialog.selectFile(offered.fileName());
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front().toStdString();
}

}  // namespace rt
