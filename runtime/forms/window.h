#pragma once
// How a form behaves as a window: its border, caption buttons, where it first
// appears, its owner and state, and the service that shows it modally.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rt {

class Form;

enum class BorderStyle {
  Sizable,  // a resizable window
  Dialog,   // a fixed-size dialog frame
  Single,   // a fixed-size window frame
  None      // no frame and no caption, as a splash
};

struct CaptionButtons {
  bool systemMenu = true;  // the system menu and the close button
  bool minimize = true;
  bool maximize = true;
};

enum class StartPosition {
  Default,       // where the desktop puts new windows
  Manual,        // at the form's left and top
  ScreenCenter,  // centred on the screen
  OwnerCenter    // centred over the owner window, or on the screen without one
};

enum class WindowState { Normal, Minimized, Maximized, FullScreen };

// The keys a form handles itself rather than its focused control.
enum class FormKey { Enter, Escape, Tab, BackTab };

// A file the user is asked to choose, to open or to save into.
struct FileRequest {
  enum class Purpose { Open, Save };
  Purpose purpose = Purpose::Open;
  std::string title;
  std::string path;       // the file or folder offered first
  std::string filter;     // such as "Kavlor wars (*.kwar)"
  std::string extension;  // added to a name typed without one when saving, without its dot
  bool operator==(const FileRequest&) const = default;
};

// Shows forms as windows for the program. The Qt one makes real windows; the
// plain one, for headless runs and tests, has no screen and lets a script act
// for the user while a form is shown modally.
class WindowService {
 public:
  virtual ~WindowService() = default;
  // Returns once the form hides, closes or has a modal result.
  virtual void RunModal(Form& form) = 0;
  // The desktop's file dialog: the file chosen, or nothing when the user cancelled.
  virtual std::optional<std::string> ChooseFile(const FileRequest& request) = 0;
};

class PlainWindowService : public WindowService {
 public:
  // What the user does while `form` is shown modally (press its buttons,
  // type, close it); each is used up by one modal showing, in order. Without
  // a script left, the modal showing ends at once as if closed.
  std::deque<std::function<void(Form& form)>> scripts;
  std::vector<std::string> shown;  // the names of the forms shown modally, in order

  void RunModal(Form& form) override;

  // The files the user chooses in the file dialogs, in order (nothing: the
  // dialog is cancelled); without one left a dialog is cancelled.
  std::deque<std::optional<std::string>> files;
  std::vector<FileRequest> fileRequests;  // every file dialog shown, in order

  std::optional<std::string> ChooseFile(const FileRequest& request) override;
};

}  // namespace rt
