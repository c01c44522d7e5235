#pragma once
// The Qt side of time and questions: a driver that moves a form clock along
// with real time, and message boxes as real dialogs.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "runtime/base/clock.h"
#include "runtime/forms/message_box.h"

namespace rt {

class QtClockDriver : public QObject {
 public:
  explicit QtClockDriver(Clock& clock);
  ~QtClockDriver() override;

  // Moves the clock up to real time without firing anything, so that a timer
  // started by a user's action counts from the moment of the action.
  void Touch();
  static QtClockDriver* Current();

 private:
  void Reschedule();
  void Tick();
  std::int64_t RealNow() const;

  Clock& clock_;
  QElapsedTimer elapsed_;
  QTimer timer_;
  std::int64_t base_;
};

class QtMessageBoxes : public MessageBoxService {
 public:
  MsgResult Show(const MessageBoxRequest& request) override;
};

}  // namespace rt
