/*
 * Moves a form clock along with real time and shows message box requests as modal Qt dialogs. The
 * driver arms one single-shot timer for the clock's next due moment; when it fires, the clock
 * catches up inside Presenter::Deliver and the timer is armed again. A change to the clock's
 * schedule arms it afresh through a callback.
 */
#include "runtime/qt/services.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

#include "runtime/qt/presenter.h"

namespace rt {
namespace {
QtClockDriver* currentDriver = nullptr;
}

QtClockDriver::QtClockDriver(Clock& clock) : clock_(clock), base_(clock.Now()) {
  elapsed_.start();
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
  clock_.onScheduleChanged = [this] { Reschedule(); };
  currentDriver = this;
  Reschedule();
}

// The callback captures this driver, so it is cleared here; the clock must outlive the driver.
QtClockDriver::~QtClockDriver() {
  clock_.onScheduleChanged = nullptr;
  // A newer driver may have taken the place, and then keeps it.
  if (currentDriver == this) currentDriver = nullptr;
}

QtClockDriver* QtClockDriver::Current() { return currentDriver; }

// Milliseconds since construction on top of the clock's reading then: 5000 at the start reads 5250
// a quarter of a second later.
std::int64_t QtClockDriver::RealNow() const { return base_ + elapsed_.elapsed(); }

void QtClockDriver::Touch() { clock_.MoveTo(RealNow()); }

void QtClockDriver::Reschedule() {
  const std::optional<std::int64_t> due = clock_.NextDue();
  if (!due) {
    timer_.stop();
    return;
  }
  // An overdue moment (due 5000, now 5300) gives 0, not -300. The upper limit, about 12 days,
  // keeps the cast within int; Tick then arms the timer for the rest.
  timer_.start(static_cast<int>(std::clamp<std::int64_t>(*due - RealNow(), 0, 1 << 30)));
}

void QtClockDriver::Tick() {
  Presenter::Deliver([this] { clock_.CatchUp(RealNow()); });
  // The single-shot timer is spent by now, so without this the clock could stall.
  Reschedule();
}

MsgResult QtMessageBoxes::Show(const MessageBoxRequest& asked) {
  const MessageBoxRequest request = Translated(asked);
  // The caller waits in exec(), so the windows behind must show its changes first.
  Presenter::SyncAll();
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(QString::fromStdString(request.title));
  box.setText(QString::fromStdString(request.text));
  switch (request.icon) {
    case MsgIcon::None:
      box.setIcon(QMessageBox::NoIcon);
      break;
    case MsgIcon::Critical:
      box.setIcon(QMessageBox::Critical);
      break;
    case MsgIcon::Question:
      box.setIcon(QMessageBox::Question);
      break;
    case MsgIcon::Exclamation:
      box.setIcon(QMessageBox::Warning);
      break;
    case MsgIcon::Information:
      box.setIcon(QMessageBox::Information);
      break;
  }
  const std::vector<MsgResult> results = ButtonsOf(request.buttons);
  std::vector<QAbstractButton*> buttons;
  for (MsgResult result : results) {
    QMessageBox::StandardButton standard = QMessageBox::Ok;
    switch (result) {
      case MsgResult::Ok:
        standard = QMessageBox::Ok;
        break;
      case MsgResult::Cancel:
        standard = QMessageBox::Cancel;
        break;
      case MsgResult::Abort:
        standard = QMessageBox::Abort;
        break;
      case MsgResult::Retry:
        standard = QMessageBox::Retry;
        break;
      case MsgResult::Ignore:
        standard = QMessageBox::Ignore;
        break;
      case MsgResult::Yes:
        standard = QMessageBox::Yes;
        break;
      case MsgResult::No:
        standard = QMessageBox::No;
        break;
    }
    buttons.push_back(box.addButton(standard));
  }
  // Requests count buttons from 1: of three, 2 gives index 1, 0 gives the first and 9 the last.
  // There must be at least one button.
  const int defaultIndex = std::clamp(request.defaultButton, 1, static_cast<int>(buttons.size())) - 1;
  box.setDefaultButton(static_cast<QPushButton*>(buttons[defaultIndex]));
  box.exec();
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (box.clickedButton() == buttons[i]) return results[i];
  // Closed with Escape or the title bar: the cancelling answer, where the box has one.
  for (MsgResult r : {MsgResult::Cancel, MsgResult::No, MsgResult::Abort})
    if (std::find(results.begin(), results.end(), r) != results.end()) return r;
  // Reached, for example, when a box with only OK is closed.
  return results.front();
}

}  // namespace rt
