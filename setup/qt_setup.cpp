#include "setup/qt_setup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include "runtime/forbidden.h"

namespace setup {

namespace {
constexpr qint64 kDispatchIntervalMs = 16;
}  // namespace

TQtSetupWindows::TQtSetupWindows(TSetupWindows& windows) : windows_(windows) {
  for (rt::Form* form : windows.Forms()) presenters_.push_back(std::make_unique<rt::Presenter>(*form));
  TMainForm& main = windows.main;
  main.onPosted = [&main] {
    QTimer::singleShot(0, [&main] { rt::Presenter::Deliver([&main] { main.ProcessPostedMessages(); }); });
  };
  // The copy asks for its windows after every block: they are brought up to
  // date and answer the user at most at the screen's rate, not the disk's.
  main.dispatch = [since = QElapsedTimer()]() mutable {
    if (since.isValid() && since.elapsed() < kDispatchIntervalMs) return;
    since.start();
    rt::Presenter::SyncAll();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  };
  // The phase and file name show at once, even between two dispatches.
  windows.installForm.onRepaint = [] { rt::Presenter::SyncAll(); };
  main.bringToFront = [this](rt::Form& form) {
    if (rt::Presenter* presenter = PresenterOf(form)) {
      presenter->Window()->raise();
      presenter->Window()->activateWindow();
    }
  };
}

TQtSetupWindows::~TQtSetupWindows() {
  windows_.main.onPosted = nullptr;
  windows_.main.dispatch = nullptr;
  windows_.main.bringToFront = nullptr;
  windows_.installForm.onRepaint = nullptr;
}

rt::Presenter* TQtSetupWindows::PresenterOf(const rt::Form& form) const {
  for (const auto& presenter : presenters_)
    if (&presenter->Model() == &form) return presenter.get();
  return nullptr;
}

}  // namespace setup
