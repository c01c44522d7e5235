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

#include "runtime/base/clock.h"
#include "runtime/base/random.h"
#include "runtime/forms/app_path.h"
#include "runtime/forms/control.h"
#include "runtime/forms/menu.h"
#include "runtime/forms/message_box.h"
#include "runtime/forms/picture_box.h"
#include "runtime/forms/window.h"

namespace rt {

// The services a form draws time, chance and questions from, the folder its
// program's data files lie in, and the service that shows it modally (none:
// a plain one without a screen, where a modal showing ends at once).
struct Environment {
  Clock& clock;
  Random& random;
  MessageBoxService& messages;
  std::string appPath = ProgramDirectory();
  WindowService* windows = nullptr;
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
  // Hides the window; raises Hide when it was shown.
  void Hide();
  // Asks to close (QueryUnload may cancel); true when the form closed. A form
  // shown modally is only hidden, with the result Cancel unless it has one.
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
  // Moves the focus (raising LostFocus, then GotFocus); a move by the Tab key
  // is HandleKey's.
  void SetFocus(Control* control);
  // The focus came to where it is by the Tab key, not by a click or the program.
  bool FocusByKey() const { return focusByKey_; }

  // The controls Tab visits, in order: container by container, each by tab
  // index and then declaration order; controls that take the focus, and only
  // the usable ones the user can see (none hidden under a later sibling)
  // unless `usableOnly` is off (a window's whole chain).
  std::vector<Control*> TabOrder(bool usableOnly = true) const;
  // Wholly under a visible control declared after it (or one of its containers is).
  bool Covered(const Control& control) const;
  // Moves the focus to the next (or previous) control of the tab order.
  void SelectNext(bool forward = true);
  // The keys the form handles: a focused picture box sees them first (as
  // KeyDown with `shift`); then Enter presses the focused button, else the
  // default button; Escape the cancel button; Tab and Shift+Tab move the focus.
  // False when the form left the key to the focused control.
  bool HandleKey(FormKey key, int shift = 0);
  // The button Enter presses now, which is the one that shows as the default:
  // the focused button, else the first usable default button; none while the
  // focus is in a memo the user writes in (it takes its own line breaks).
  CommandButton* ReturnButton() const;
  // A key typed in the form, as a script gives it: the form's own keys, the
  // focused picture box's (KeyDown, then KeyPress for `keyAscii` when not 0),
  // and the arrows in a group of option buttons. False when nothing took it.
  bool TypeKey(int keyCode, int shift, int keyAscii = 0);

  // Shows the form and waits, through the environment's window service, until
  // it has a modal result (a button's or SetModalResult), hides or closes; then
  // hides it and returns the result (Cancel when it had none).
  int ShowModal();
  bool Modal() const { return modal_; }
  int ModalResult() const { return modalResult_; }
  void SetModalResult(int result) { modalResult_ = result; }
  // A modal showing is over: a result, hidden or closed.
  // A window hidden with its owner is still being shown.
  bool ModalDone() const { return modalResult_ != 0 || (!visible && !hiddenWithOwner_) || closed_; }

  // An owner's windows go while it is minimised and come back with it:
  // ShowWithOwner brings back only a window HideWithOwner took away and the
  // program has neither hidden nor shown since.
  void HideWithOwner();
  void ShowWithOwner();

  WindowState State() const { return state_; }
  // The window's new state (the user's caption buttons or the program):
  // raises Minimize on minimising and Restore on coming back from it.
  void SetState(WindowState state);

  // Extra items of the window's system menu, after the standard ones.
  MenuItem& DeclareSystemMenu(MenuItem& item, std::string name, std::string caption);
  const std::vector<MenuItem*>& SystemMenu() const { return systemMenu_; }

  // Resizable by the user: a sizable border and `sizable` on.
  bool Resizable() const { return sizable && borderStyle == BorderStyle::Sizable; }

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

  BorderStyle borderStyle = BorderStyle::Sizable;
  CaptionButtons captionButtons;
  StartPosition startPosition = StartPosition::Default;
  int windowLeft = 0, windowTop = 0;  // the window's place on the screen with a manual start
  Form* ownerForm = nullptr;          // the window stays above its owner
  bool showInTaskbar = true;          // off: a splash (without a border) or a tool window
  // Drawn in the desktop's colours where it gives its own (a dark or
  // high-contrast theme), as Qt's dialogs are: the controls' system colours
  // become the desktop's, and what the form paints itself keeps its colours.
  bool desktopLook = false;

  // With keyPreview on, the form sees every key typed in it before its controls.
  bool keyPreview = false;
  std::function<void(int keyAscii)> onKeyPress;

  std::function<void()> onLoad;
  std::function<void()> onResize;
  // The mouse wheel turned over the window where no control took it: `delta`
  // in 120ths of a notch, positive away from the user; `horizontal` for a
  // sideways turn or one with Shift held.
  std::function<void(int delta, bool horizontal)> onMouseWheel;
  // The same turn with Ctrl held, as desktop programs zoom by it.
  std::function<void(int delta)> onZoomWheel;
  std::function<void(bool& cancel)> onQueryUnload;
  std::function<void()> onUnload;
  std::function<void()> onShow;  // each time the window appears
  std::function<void()> onHide;
  std::function<void()> onMinimize;
  std::function<void()> onRestore;

 private:
  void Add(Control& control, std::string name, Control* parent, Rect bounds);
  void CheckNewName(const std::string& name) const;

  Environment& env_;
  std::string name_;
  int clientWidth_ = 0, clientHeight_ = 0;
  bool loaded_ = false, closed_ = false, shown_ = false;
  bool hiddenWithOwner_ = false;
  std::vector<Control*> controls_;
  std::map<const Control*, std::vector<Control*>> children_;  // by parent; nullptr: the client area
  std::vector<MenuItem*> menuBar_;
  std::vector<MenuItem*> menus_;
  std::vector<Timer*> timers_;
  std::vector<MenuItem*> systemMenu_;
  Control* focused_ = nullptr;
  bool focusByKey_ = false;
  bool movingByKey_ = false;  // HandleKey is moving the focus
  bool modal_ = false;
  int modalResult_ = 0;
  WindowState state_ = WindowState::Normal;
};

}  // namespace rt
