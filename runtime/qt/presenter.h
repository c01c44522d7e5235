#pragma once
// Real windows for form models. A Presenter builds a Qt window from a form's
// declarations, shows its models and feeds the user's actions back into them;
// after every delivered event each open window is brought up to date. Only
// this folder and the programs' main files see Qt.

#include <functional>
#include <memory>
#include <string>

#include "runtime/forms/form.h"

class QWidget;
class QImage;

namespace rt {

class Presenter {
 public:
  explicit Presenter(Form& form);
  ~Presenter();
  Presenter(const Presenter&) = delete;
  Presenter& operator=(const Presenter&) = delete;

  Form& Model() const;
  QWidget* Window() const;
  void Show();  // shows the window and raises the form's Load
  void Hide();
  void Sync();  // brings every widget up to date with its model

  // The window's size and place on the screen, and whether it is maximised,
  // as words to keep between runs; restored before the window first shows
  // (false for words that are no such place).
  std::string SavedPlace() const;
  bool RestorePlace(const std::string& place);

  // Writes what the window shows as a PNG; false when it could not be written.
  bool SaveScreenshot(const std::string& path) const;

  // Runs `action` as the handling of one user or timer event: exceptions become
  // an error box instead of tearing down the event loop, and every window is
  // synchronised afterwards.
  static void Deliver(const std::function<void()>& action);
  static void SyncAll();

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

// Shows forms modally as real windows: the form's window (made for the
// occasion unless a presenter has it already) blocks the others while an
// event loop runs until the form is done.
class QtWindows : public WindowService {
 public:
  void RunModal(Form& form) override;
  std::optional<std::string> ChooseFile(const FileRequest& request) override;
};

// Our pixels 0x00BBGGRR are Qt's RGBX8888 bytes on a little-endian machine,
// and Qt ignores the X byte: no pixel needs converting. The view shares the
// bitmap's memory and is good while the bitmap keeps it; the copy is Qt's own.
QImage ViewAsQImage(const Bitmap& bitmap);
QImage ToQImage(const Bitmap& bitmap);

}  // namespace rt
