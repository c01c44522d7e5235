/*
 * Keeps pointers to a form's declared controls, menus and timers, and runs its loading, showing,
 * closing, focus and keys. The declaring methods check the name first, then fill the lists that
 * the lookups, the tab order and the key handling walk. A typed key goes from TypeKey to
 * HandleKey, and from there to a button's Press or through SelectNext to SetFocus. State fields
 * change before the event that reports the change is raised, so a handler that calls back into the
 * form meets the new state.
 */
#include "runtime/forms/form.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "runtime/forms/display.h"

namespace rt {

void Form::DeclareForm(std::string name, std::string formCaption, int clientWidth, int clientHeight) {
  name_ = std::move(name);
  caption = std::move(formCaption);
  clientWidth_ = clientWidth;
  clientHeight_ = clientHeight;
}

// Controls, menu items and timers share one set of names, compared with case. Callers check before
// they write any field, so a refused declaration leaves the form and the item as they were.
void Form::CheckNewName(const std::string& name) const {
  if (name.empty() || FindControl(name) || FindMenu(name) || FindTimer(name))
    throw std::logic_error("form " + name_ + ": the name \"" + name + "\" is empty or declared twice");
}

void Form::Add(Control& control, std::string name, Control* parent, Rect bounds) {
  CheckNewName(name);
  // form_ is set by this same method, so a container has to be declared before the controls inside
  // it.
  if (parent && parent->form_ != this)
    throw std::logic_error("form " + name_ + ": the parent of " + name + " is not declared on this form");
  control.name_ = std::move(name);
  control.form_ = this;
  control.parent_ = parent;
  controls_.push_back(&control);
  // The order of this list is the stacking order Covered relies on.
  children_[parent].push_back(&control);
  control.Move(bounds.left, bounds.top, bounds.width, bounds.height);
}

MenuItem& Form::DeclareMenu(MenuItem& item, std::string name, MenuItem* parent, std::string itemCaption,
                            std::string shortcut) {
  CheckNewName(name);
  item.name_ = std::move(name);
  item.form_ = this;
  item.parent_ = parent;
  item.caption = std::move(itemCaption);
  item.shortcut = std::move(shortcut);
  (parent ? parent->items_ : menuBar_).push_back(&item);
  menus_.push_back(&item);
  return item;
}

Timer& Form::DeclareTimer(Timer& timer, std::string name, int interval, bool enabled) {
  CheckNewName(name);
  timer.name = std::move(name);
  // The clock is in place before the timer can be enabled.
  timer.SetClock(&env_.clock);
  timer.SetInterval(interval);
  timer.SetEnabled(enabled);
  timers_.push_back(&timer);
  return timer;
}

const std::vector<Control*>& Form::ChildrenOf(const Control* parent) const {
  // One shared empty list lets a childless control be answered by reference without adding an
  // entry to the map.
  static const std::vector<Control*> none;
  auto it = children_.find(parent);
  return it == children_.end() ? none : it->second;
}

Control* Form::FindControl(std::string_view name) const {
  for (Control* c : controls_)
    if (c->Name() == name) return c;
  return nullptr;
}

MenuItem* Form::FindMenu(std::string_view name) const {
  for (MenuItem* m : menus_)
    if (m->Name() == name) return m;
  return nullptr;
}

Timer* Form::FindTimer(std::string_view name) const {
  for (Timer* t : timers_)
    if (t->name == name) return t;
  return nullptr;
}

void Form::Resize(int width, int height) {
  clientWidth_ = width;
  clientHeight_ = height;
  if (onResize) onResize();
}

void Form::Load() {
  if (loaded_) return;
  // Set before the handler runs, so an onLoad that calls Show or Load does not raise Load again.
  loaded_ = true;
  if (onLoad) onLoad();
}

void Form::Show() {
  hiddenWithOwner_ = false;
  Load();
  // The Load handler may have closed the form, and a form closed earlier stays closed: neither
  // appears.
  if (closed_) return;
  // Taken before visible is set, so calling Show on a form already on the screen raises no second
  // Show event.
  const bool appearing = !visible;
  visible = true;
  if (!shown_) {
    shown_ = true;
    if (onResize) onResize();
  }
  if (appearing && onShow) onShow();
}

void Form::Hide() {
  hiddenWithOwner_ = false;
  if (!visible) return;
  visible = false;
  if (onHide) onHide();
}

void Form::HideWithOwner() {
  if (!visible) return;
  Hide();
  // Has to follow Hide, which clears the flag.
  hiddenWithOwner_ = true;
}

void Form::ShowWithOwner() {
  if (hiddenWithOwner_) Show();
}

bool Form::Close() {
  if (closed_) return true;
  bool cancel = false;
  // Without a handler cancel stays false and the close goes ahead.
  if (onQueryUnload) onQueryUnload(cancel);
  if (cancel) return false;
  // A modal form is not marked closed, gets no Unload and keeps its timers as they are, so it can
  // be shown again. The result set here is also what makes ModalDone true.
  if (modal_) {
    if (modalResult_ == 0) modalResult_ = static_cast<int>(MsgResult::Cancel);
    Hide();
    return true;
  }
  // Set first, so a Close called from the Unload handler returns at once instead of unloading
  // twice.
  closed_ = true;
  visible = false;
  for (Timer* t : timers_) t->SetEnabled(false);
  if (onUnload) onUnload();
  return true;
}

void Form::SetFocus(Control* control) {
  if (control == focused_) return;
  Control* const before = focused_;
  focused_ = control;
  focusByKey_ = movingByKey_;
  if (before && before->onLostFocus) before->onLostFocus();
  // The LostFocus handler may have moved the focus again. That inner call has then raised its own
  // GotFocus, and this control, no longer focused, must not get one. A null control just clears
  // the focus.
  if (control && control == focused_ && control->onGotFocus) control->onGotFocus();
}

MenuItem& Form::DeclareSystemMenu(MenuItem& item, std::string name, std::string itemCaption) {
  CheckNewName(name);
  item.name_ = std::move(name);
  item.form_ = this;
  item.caption = std::move(itemCaption);
  systemMenu_.push_back(&item);
  // Being in menus_ as well lets FindMenu find the item and keeps its name from being used twice;
  // it does not join the menu bar.
  menus_.push_back(&item);
  return item;
}

// A later sibling lies above an earlier one: a visible one that spans the
// whole of the control, or of a container above it, hides it from the user.
bool Form::Covered(const Control& control) const {
  for (const Control* c = &control; c; c = c->Parent()) {
    const std::vector<Control*>& siblings = ChildrenOf(c->Parent());
    const Rect& mine = c->Bounds();
    // The control must be declared on this form: the loop steps past the found place before its
    // first test, so the control is never compared with itself.
    for (auto it = std::find(siblings.begin(), siblings.end(), c); ++it != siblings.end();) {
      const Rect& above = (*it)->Bounds();
      // One sibling has to cover the whole rectangle; two that each hide half do not count. A
      // sibling at 0,0 sized 100 by 50 covers a control at 10,10 sized 80 by 30, since 100 >= 90
      // and 50 >= 40.
      if ((*it)->visible && above.left <= mine.left && above.top <= mine.top &&
          above.left + above.width >= mine.left + mine.width &&
          above.top + above.height >= mine.top + mine.height)
        return true;
    }
  }
  return false;
}

std::vector<Control*> Form::TabOrder(bool usableOnly) const {
  // Each control's key is the path of (tab index, declaration place) from the
  // form down to it, so a container's controls follow it as one block.
  std::map<const Control*, int> place;
  for (std::size_t i = 0; i < controls_.size(); ++i) place[controls_[i]] = static_cast<int>(i);
  auto key = [&](const Control* control) {
    std::vector<std::pair<int, int>> path;
    // The walk goes upwards, so each step is put in front to make the path start at the form.
    for (const Control* c = control; c; c = c->Parent()) path.insert(path.begin(), {c->tabIndex, place[c]});
    return path;
  };
  std::vector<std::pair<std::vector<std::pair<int, int>>, Control*>> stops;
  for (Control* control : controls_)
    if (control->TakesFocus() && control->tabStop &&
        (!usableOnly || (control->Usable() && !Covered(*control))))
      stops.emplace_back(key(control), control);
  // Paths compare from the outermost pair inwards. A frame with tab index 1 declared first gives
  // its button, index 0 and declared second, the path (1,0),(0,1), which sorts before a form-level
  // button at (2,2). Places are unique, so equal tab indexes fall back to declaration order and
  // the pointers are never compared.
  std::sort(stops.begin(), stops.end());
  std::vector<Control*> order;
  for (auto& stop : stops) order.push_back(stop.second);
  return order;
}

void Form::SelectNext(bool forward) {
  const std::vector<Control*> order = TabOrder();
  if (order.empty()) return;
  const auto at = std::find(order.begin(), order.end(), focused_);
  const int count = static_cast<int>(order.size());
  // Used when the focus is nowhere or on a control outside the order: forward starts at the first
  // stop, backward at the last.
  int next = forward ? 0 : count - 1;
  // Adding count - 1 steps back without going negative: with 4 stops, back from 0 gives (0 + 3) %
  // 4 = 3.
  if (at != order.end()) next = (static_cast<int>(at - order.begin()) + (forward ? 1 : count - 1)) % count;
  SetFocus(order[next]);
}

CommandButton* Form::ReturnButton() const {
  // A read-only memo is let through, so Enter still reaches the default button from it.
  if (focused_ && focused_->Kind() == ControlKind::Memo && !static_cast<Memo*>(focused_)->readOnly)
    return nullptr;
  if (focused_ && focused_->Kind() == ControlKind::CommandButton && focused_->Usable())
    return static_cast<CommandButton*>(focused_);
  for (Control* control : controls_)
    if (control->Kind() == ControlKind::CommandButton && static_cast<CommandButton&>(*control).isDefault &&
        control->Usable())
      return static_cast<CommandButton*>(control);
  return nullptr;
}

bool Form::HandleKey(FormKey key, int shift) {
  if (focused_ && focused_->Kind() == ControlKind::PictureBox) {
    // Indexed by the numeric value of FormKey, so the entries must stay in that enum's order.
    // BackTab shares the Tab code and is told apart by the Shift bit added below.
    static constexpr int codes[] = {kKeyReturn, kKeyEscape, kKeyTab, kKeyTab};
    const int k = static_cast<int>(key);
    if (static_cast<PictureBox*>(focused_)->KeyDown(codes[k],
                                                    key == FormKey::BackTab ? shift | kShiftMask : shift))
      return true;
  }
  // Presses the first usable button that matches, in declaration order; false when there is none,
  // which leaves the key unhandled.
  auto pressFirst = [&](auto wanted) {
    for (Control* control : controls_)
      if (control->Kind() == ControlKind::CommandButton && wanted(static_cast<CommandButton&>(*control)) &&
          control->Usable()) {
        control->Press();
        return true;
      }
    return false;
  };
  switch (key) {
    case FormKey::Enter:
      if (CommandButton* button = ReturnButton()) {
        button->Press();
        return true;
      }
      return false;
    case FormKey::Escape:
      return pressFirst([](const CommandButton& b) { return b.isCancel; });
    case FormKey::Tab:
    case FormKey::BackTab:
      // SetFocus copies this flag into focusByKey_, so it is raised only around the move. Tab
      // counts as handled even when there is no stop to go to.
      movingByKey_ = true;
      SelectNext(key == FormKey::Tab);
      movingByKey_ = false;
      return true;
  }
  return false;
}

bool Form::TypeKey(int keyCode, int shift, int keyAscii) {
  const bool enter = keyCode == kKeyReturn, tab = keyCode == kKeyTab;
  // With Ctrl or Alt held these keys skip the form's own handling and go on to the focused
  // control.
  if ((enter || keyCode == kKeyEscape || tab) && !(shift & (kCtrlMask | kAltMask))) {
    const FormKey key = enter ? FormKey::Enter
                        : tab ? ((shift & kShiftMask) ? FormKey::BackTab : FormKey::Tab)
                              : FormKey::Escape;
    if (HandleKey(key, shift)) return true;
  }
  if (!focused_) return false;
  if (focused_->Kind() == ControlKind::PictureBox) {
    auto& box = static_cast<PictureBox&>(*focused_);
    if (box.KeyDown(keyCode, shift)) return true;
    // A zero keyAscii means the key types no character, so there is nothing for KeyPress.
    if (keyAscii == 0 || !box.Usable()) return false;
    box.KeyPress(keyAscii);
    return true;
  }
  // The four arrow codes run from 37 to 40 without a gap, so a range test picks them out.
  if (focused_->Kind() == ControlKind::OptionButton && keyCode >= kKeyLeft && keyCode <= kKeyDown) {
    // The arrows select the next option of the group (the previous with Left
    // and Up), round from the last to the first, past the ones not usable.
    const bool forward = keyCode == kKeyRight || keyCode == kKeyDown;
    std::vector<Control*> group;
    // The focused option is kept even when it is not usable, so the search below always finds it.
    for (Control* c : ChildrenOf(focused_->Parent()))
      if (c->Kind() == ControlKind::OptionButton && (c == focused_ || c->Usable())) group.push_back(c);
    const auto at = std::find(group.begin(), group.end(), focused_);
    const std::size_t n = group.size(), i = static_cast<std::size_t>(at - group.begin());
    // With 3 options, Left from the first gives (0 + 2) % 3 = 2, the last. A lone option comes
    // back to itself and the key is left untaken.
    Control* next = group[(i + (forward ? 1 : n - 1)) % n];
    if (next == focused_) return false;
    SetFocus(next);
    next->Press();
    return true;
  }
  return false;
}

int Form::ShowModal() {
  if (visible || modal_)
    throw std::logic_error("form " + name_ + " is shown already and cannot be shown modally");
  // Cleared before Show, so a result set by a Load or Show handler counts and ends the wait.
  modalResult_ = 0;
  modal_ = true;
  Show();
  static PlainWindowService none;
  try {
    if (!closed_) (env_.windows ? *env_.windows : none).RunModal(*this);
  } catch (...) {
    // The form leaves its modal state before the exception goes on; otherwise the next ShowModal
    // would refuse it.
    modal_ = false;
    Hide();
    throw;
  }
  // Lowered before Hide, so a Close called from the Hide handler really closes the form.
  modal_ = false;
  Hide();
  if (modalResult_ == 0) modalResult_ = static_cast<int>(MsgResult::Cancel);
  return modalResult_;
}

void Form::SetState(WindowState state) {
  if (state == state_) return;
  const WindowState before = state_;
  state_ = state;
  // Leaving Minimized raises Restore whatever the new state is; a change between two other states
  // raises neither event.
  if (state == WindowState::Minimized && onMinimize) onMinimize();
  if (before == WindowState::Minimized && onRestore) onRestore();
}

MsgResult Form::MsgBox(std::string text, MsgButtons buttons, std::string title, MsgIcon icon,
                       int defaultButton) {
  MessageBoxRequest request{std::move(text), title.empty() ? defaultTitle : std::move(title), buttons, icon,
                            defaultButton};
  return env_.messages.Show(request);
}

}  // namespace rt
