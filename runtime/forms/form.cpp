#include "runtime/forms/form.h"

#include <stdexcept>

namespace rt {

void Form::DeclareForm(std::string name, std::string formCaption, int clientWidth, int clientHeight) {
  name_ = std::move(name);
  caption = std::move(formCaption);
  clientWidth_ = clientWidth;
  clientHeight_ = clientHeight;
}

void Form::CheckNewName(const std::string& name) const {
  if (name.empty() || FindControl(name) || FindMenu(name) || FindTimer(name))
    throw std::logic_error("form " + name_ + ": the name \"" + name + "\" is empty or declared twice");
}

void Form::Add(Control& control, std::string name, Control* parent, Rect bounds) {
  CheckNewName(name);
  if (parent && parent->form_ != this)
    throw std::logic_error("form " + name_ + ": the parent of " + name + " is not declared on this form");
  control.name_ = std::move(name);
  control.form_ = this;
  control.parent_ = parent;
  controls_.push_back(&control);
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
  timer.SetClock(&env_.clock);
  timer.SetInterval(interval);
  timer.SetEnabled(enabled);
  timers_.push_back(&timer);
  return timer;
}

const std::vector<Control*>& Form::ChildrenOf(const Control* parent) const {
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
  loaded_ = true;
  if (onLoad) onLoad();
}

void Form::Show() {
  Load();
  if (closed_) return;
  visible = true;
  if (!shown_) {
    shown_ = true;
    if (onResize) onResize();
  }
}

bool Form::Close() {
  if (closed_) return true;
  bool cancel = false;
  if (onQueryUnload) onQueryUnload(cancel);
  if (cancel) return false;
  closed_ = true;
  visible = false;
  for (Timer* t : timers_) t->SetEnabled(false);
  if (onUnload) onUnload();
  return true;
}

void Form::SetFocus(Control* control) {
  if (control == focused_) return;
  focused_ = control;
  if (control && control->onGotFocus) control->onGotFocus();
}

MsgResult Form::MsgBox(std::string text, MsgButtons buttons, std::string title, MsgIcon icon,
                       int defaultButton) {
  MessageBoxRequest request{std::move(text), title.empty() ? defaultTitle : std::move(title), buttons, icon,
                            defaultButton};
  return env_.messages.Show(request);
}

}  // namespace rt
