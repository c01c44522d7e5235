#pragma once
// Setup's windows shown by Qt: a presenter for each form, the step messages
// posted through Qt's event queue, and the events dispatched while a long
// copy or a started program runs. The only part of Setup that sees Qt.

#include <memory>
#include <vector>

#include "runtime/qt/presenter.h"
#include "setup/ui/setup_program.h"

namespace setup {

class TQtSetupWindows {
 public:
  explicit TQtSetupWindows(TSetupWindows& windows);
  ~TQtSetupWindows();
  TQtSetupWindows(const TQtSetupWindows&) = delete;
  TQtSetupWindows& operator=(const TQtSetupWindows&) = delete;

  // The presenter of a form of the run; nullptr for one it does not show.
  rt::Presenter* PresenterOf(const rt::Form& form) const;

 private:
  TSetupWindows& windows_;
  std::vector<std::unique_ptr<rt::Presenter>> presenters_;
};

}  // namespace setup
