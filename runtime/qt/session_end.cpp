#include "runtime/qt/session_end.h"

#include <fcntl.h>
#include <unistd.h>

#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "runtime/forbidden.h"

namespace rt {

namespace {

volatile std::sig_atomic_t wakeWrite = -1;
SessionEnd* current = nullptr;

// Only what is safe in a signal handler: one write, errno kept.
void OnSignal(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(wakeWrite, &byte, 1);
  errno = saved;
}

void OnExit() {
  if (current && current->onAbruptExit) {
    const auto save = std::move(current->onAbruptExit);
    current->onAbruptExit = nullptr;
    save();
  }
}

// After the session manager's save, its "die" reaches the program as a Quit
// event, which would close the windows as the user does and so ask the
// user's questions to a desktop that is logging out: the program ends as for
// SIGTERM instead.
class DieAfterCommit : public QObject {
 public:
  explicit DieAfterCommit(SessionEnd& owner) : owner_(owner) {}
  bool committed = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (committed && watched == QCoreApplication::instance() && event->type() == QEvent::Quit &&
        owner_.onTerminate) {
      committed = false;  // the program's own quit is a Quit event too: that one goes through
      owner_.onTerminate();
      return true;
    }
    return false;
  }

 private:
  SessionEnd& owner_;
};

}  // namespace

struct SessionEnd::Impl {
  int pipe[2] = {-1, -1};
  QSocketNotifier* notifier = nullptr;
  DieAfterCommit* dieAfterCommit = nullptr;
  struct sigaction oldTerm {
  }, oldHup{};
};

SessionEnd::SessionEnd() : impl_(new Impl) {
  current = this;
  if (pipe2(impl_->pipe, O_CLOEXEC | O_NONBLOCK) == 0) {
    wakeWrite = impl_->pipe[1];
    impl_->notifier = new QSocketNotifier(impl_->pipe[0], QSocketNotifier::Read);
    QObject::connect(impl_->notifier, &QSocketNotifier::activated, [this] {
      char bytes[16];
      while (read(impl_->pipe[0], bytes, sizeof bytes) > 0) {
      }
      if (onTerminate) onTerminate();
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, &impl_->oldTerm);
    sigaction(SIGHUP, &action, &impl_->oldHup);
  }
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (app) {
    impl_->dieAfterCommit = new DieAfterCommit(*this);
    app->installEventFilter(impl_->dieAfterCommit);
    const auto commit = [this](QSessionManager&) {
      impl_->dieAfterCommit->committed = true;
      if (onCommitData) onCommitData();
    };
    QObject::connect(app, &QGuiApplication::commitDataRequest, commit);
    QObject::connect(app, &QGuiApplication::saveStateRequest, commit);
  }
  // Registered once for the process; it does nothing without a SessionEnd.
  static const bool registered = std::atexit(OnExit) == 0;
  (void)registered;
}

SessionEnd::~SessionEnd() {
  Disarm();
  if (impl_->pipe[0] >= 0) {
    sigaction(SIGTERM, &impl_->oldTerm, nullptr);
    sigaction(SIGHUP, &impl_->oldHup, nullptr);
    wakeWrite = -1;
    delete impl_->notifier;
    close(impl_->pipe[0]);
    close(impl_->pipe[1]);
  }
  delete impl_->dieAfterCommit;  // leaves the application's filters with it
  current = nullptr;
  delete impl_;
}

void SessionEnd::Disarm() { onAbruptExit = nullptr; }

}  // namespace rt
