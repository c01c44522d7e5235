/*
 * Carries out the state changes of the basic controls and raises their events. Clicks and arrow
 * steps first pass Usable, then mostly join the path code takes: a click on a check box ends in
 * the same SetValue a program calls. Values are stored before a handler runs, so it reads the new
 * state, and setting an unchanged value raises nothing.
 */
#include "runtime/forms/control.h"

#include <algorithm>
#include <charconv>

#include "runtime/forms/form.h"

namespace rt {

void Control::Move(int left, int top, int width, int height) {
  // Compared before bounds_ is overwritten; a move that keeps the size does not call Resized.
  const bool resized = width != bounds_.width || height != bounds_.height;
  bounds_ = {left, top, std::max(0, width), std::max(0, height)};
  if (resized) Resized();
}

bool Control::Usable() const {
  for (const Control* c = this; c; c = c->parent_)
    if (!c->enabled || !c->visible) return false;
  // The form's own flag counts here too; a control on no form depends on its parents alone.
  return !form_ || form_->enabled;
}

bool Control::Shown() const {
  for (const Control* c = this; c; c = c->parent_)
    if (!c->visible) return false;
  return true;
}

void Control::SetFocus() {
  if (form_) form_->SetFocus(this);
}

bool Control::HasFocus() const { return form_ && form_->Focused() == this; }

void Control::Press() {
  if (Usable() && onClick) onClick();
}

void CommandButton::Press() {
  // Tested here as well as in Control::Press, since an unusable button must not set the modal
  // result.
  if (!Usable()) return;
  if (modalResult != 0 && Owner()) Owner()->SetModalResult(modalResult);
  Control::Press();
}

void OptionButton::SetValue(bool value) {
  if (!value) {
    value_ = false;
    return;
  }
  if (Form* form = Owner()) {
    // Siblings are cleared by writing value_ directly and before this option is set, so Click
    // finds one option selected. Without an owner form no sibling is cleared.
    for (Control* sibling : form->ChildrenOf(Parent()))
      if (sibling != this && sibling->Kind() == ControlKind::OptionButton)
        static_cast<OptionButton*>(sibling)->value_ = false;
  }
  const bool changed = !value_;
  value_ = true;
  if (changed && onClick) onClick();
}

void OptionButton::Press() {
  if (!Usable()) return;
  // SetValue raises nothing for an option already selected, so its Click is raised here.
  if (value_) {
    if (onClick) onClick();
  } else {
    SetValue(true);
  }
}

void CheckBox::SetValue(int value) {
  value = std::clamp(value, 0, 2);
  if (value == value_) return;
  value_ = value;
  if (onClick) onClick();
}

void CheckBox::Press() {
  // A grayed box becomes checked, as only kChecked turns to unchecked.
  if (Usable()) SetValue(value_ == kChecked ? kUnchecked : kChecked);
}

void TextBox::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  if (onChange) onChange();
}

void UpDown::Bind(TextBox* buddy) {
  buddy_ = buddy;
  if (buddy_) buddy_->SetText(std::to_string(value_));
}

void UpDown::SetValue(int value) {
  // min and max may be given in either order: with min 10 and max 0, 15 becomes 10.
  value = std::clamp(value, std::min(min, max), std::max(min, max));
  if (value == value_) return;
  value_ = value;
  if (buddy_) buddy_->SetText(std::to_string(value_));
  if (onChange) onChange();
}

void UpDown::Step(int delta) {
  if (!Usable()) return;
  // Like the classic control, start from the number its buddy shows, which the
  // program may have rewritten since the last step.
  if (buddy_) {
    const std::string& text = buddy_->Text();
    int shown = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), shown);
    // The whole text must be a number that fits an int; "12a" or an empty box leaves value_ as it
    // was. With value_ 3 and "7" shown, a step of 1 gives 8.
    if (error == std::errc() && end == text.data() + text.size()) value_ = shown;
  }
  SetValue(value_ + delta);
}

int ScrollBar::Clamp(int value) const {
  return std::clamp(value, std::min(min_, max_), std::max(min_, max_));
}

void ScrollBar::SetValue(int value) {
  value = Clamp(value);
  // Ends a drag in progress, so a later Release raises no second Change.
  dragged_ = false;
  if (value == value_) return;
  value_ = value;
  if (onChange) onChange();
}

void ScrollBar::SetRange(int min, int max) {
  min_ = min;
  max_ = max;
  SetValue(value_);
}

void ScrollBar::Drag(int value) {
  value = Clamp(value);
  if (value == value_) return;
  value_ = value;
  dragged_ = true;
  if (onScroll) onScroll();
}

void ScrollBar::Release() {
  if (!dragged_) return;
  dragged_ = false;
  if (onChange) onChange();
}

std::pair<const Bitmap*, double> PictureForScale(const Bitmap& picture, const PictureSteps& steps,
                                                 double scale) {
  std::pair<const Bitmap*, double> best{&picture, 1};
  // The steps keep what they make: a window asks at every paint.
  for (int k = 2; steps && k <= 3 && best.second < scale; ++k)
    if (const std::shared_ptr<const Bitmap> drawing = steps(k)) best = {drawing.get(), k};
  return best;
}

}  // namespace rt
