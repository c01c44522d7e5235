#include "setup/qt_setup.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace setup {

TQtSetupWindows::TQtSetupWindows(TSetupWindows& windows) : windows_(windows) {
  for (rt::Form* form : windows.Forms()) presenters_.push_back(std::make_unique<rt::Presenter>(*form));
  TMainForm& main = windows.main;
  main.onPosted = [&main] {
    QTimer::singleShot(0, [&main] { rt::Presenter::Deliver([&main] { main.ProcessPostedMessages(); }); });
  };
  main.dispatch = [] {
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
