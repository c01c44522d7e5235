#pragma once
// A form: a window with its controls, menus and timers.
//
// A program's form derives from Form, holds its controls as members and
// declares each one with its name, parent and design place, as a form file
// would; it wires the events to its handlers. A presenter builds a real window
// from the declarations; tests and the console use the form directly.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/forms/app_path.h"
#include "runtime/forms/clock.h"
#include "runtime/forms/control.h"
#include "runtime/forms/menu.h"
#include "runtime/forms/message_box.h"
#include "runtime/forms/picture_box.h"
#include "runtime/forms/random.h"

namespace rt {

// The services a form draws time, chance and questions from, and the folder
// its program's data files lie in.
struct Environment {
  Clock& clock;
  Random& random;
  MessageBoxService& messages;
  std::string appPath = ProgramDirectory();
};

class Form {
 public:
  explicit Form(Environment& env) : env_(env) {}
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  virtual ~Form() = default;

  Environment& Env() const { return env_; }

  const std::string& Name() const { return name_; }
  int ClientWidth() const { return clientWidth_; }
  int ClientHeight() const { return clientHeight_; }
  // A new client size (the user resizing the window): raises Resize.
  void Resize(int width, int height);

  // Raises Load the first time only.
  void Load();
  bool Loaded() const { return loaded_; }
  // Loads the form and shows it; the first showing raises Resize, as a window
  // that appears on the screen does.
  void Show();
  // Asks to close (QueryUnload may cancel); true when the form closed.
  bool Close();
  bool Closed() const { return closed_; }

  // Declarations, in design order; a later control lies above an earlier one.
  void DeclareForm(std::string name, std::string caption, int clientWidth, int clientHeight);
  template <typename C>
  C& Declare(C& control, std::string name, Control* parent, Rect bounds, std::string caption = {}) {
    Add(control, std::move(name), parent, bounds);
    control.caption = std::move(caption);
    return control;
  }
  MenuItem& DeclareMenu(MenuItem& item, std::string name, MenuItem* parent, std::string caption,
                        std::string shortcut = {});
  Timer& DeclareTimer(Timer& timer, std::string name, int interval, bool enabled);

  const std::vector<Control*>& Controls() const { return controls_; }
  const std::vector<Control*>& ChildrenOf(const Control* parent) const;
  const std::vector<MenuItem*>& MenuBar() const { return menuBar_; }
  const std::vector<MenuItem*>& Menus() const { return menus_; }  // every item, in declaration order
  const std::vector<Timer*>& Timers() const { return timers_; }
  Control* FindControl(std::string_view name) const;
  MenuItem* FindMenu(std::string_view name) const;
  Timer* FindTimer(std::string_view name) const;

  Control* Focused() const { return focused_; }
  void SetFocus(Control* control);

  // A message box through the environment's service.
  MsgResult MsgBox(std::string text, MsgButtons buttons = MsgButtons::Ok, std::string title = {},
                   MsgIcon icon = MsgIcon::None, int defaultButton = 1);

  std::string caption;
  Color backColor = kColorButtonFace;
  Font font;
  int mousePointer = kPointerDefault;
  bool visible = false;
  bool sizable = true;
  bool enabled = true;
  Bitmap icon;
  std::string defaultTitle;  // used by MsgBox when no title is given

  // With keyPreview on, the form sees every key typed in it before its controls.
  bool keyPreview = false;
  std::function<void(int keyAscii)> onKeyPress;

  std::function<void()> onLoad;
  std::function<void()> onResize;
  std::function<void(bool& cancel)> onQueryUnload;
  std::function<void()> onUnload;

 private:
  void Add(Control& control, std::string name, Control* parent, Rect bounds);
  void CheckNewName(const std::string& name) const;

  Environment& env_;
  std::string name_;
  int clientWidth_ = 0, clientHeight_ = 0;
  bool loaded_ = false, closed_ = false, shown_ = false;
  std::vector<Control*> controls_;
  std::map<const Control*, std::vector<Control*>> children_;  // by parent; nullptr: the client area
  std::vector<MenuItem*> menuBar_;
  std::vector<MenuItem*> menus_;
  std::vector<Timer*> timers_;
  Control* focused_ = nullptr;
};

}  // namespace rt
