#pragma once
// Plain models of a form's controls. They hold the properties and raise the
// events a program uses; a presenter shows them and feeds the user's actions
// back through the same members (Press, SetValue, ...), so a form runs alike
// in a window, in a headless console and in tests.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/forms/colors.h"
#include "runtime/raster/bitmap.h"
#include "runtime/raster/text.h"

namespace rt {

class Form;

enum class ControlKind {
  PictureBox,
  CommandButton,
  OptionButton,
  CheckBox,
  TextBox,
  UpDown,
  ScrollBar,
  Label,
  Frame,
  Image,
  ListBox,
  ComboBox,
  Memo,
  Notebook,
  NotebookPage,
  Bevel,
  Panel,
  ProgressBar,
  Animation,
  PaintBox
};
inline constexpr std::size_t kControlKindCount = static_cast<std::size_t>(ControlKind::PaintBox) + 1;
const char* KindName(ControlKind kind);

// What a screen reader is told a painted control is; the other kinds are
// what their widget is.
enum class AccessibleRole {
  ByKind,  // a picture box is a picture
  Button,  // pressed like a button
  Text,    // lines to read
};

// Mouse pointer codes as the forms use them.
enum MousePointer {
  kPointerDefault = 0,
  kPointerArrow = 1,
  kPointerCross = 2,
  kPointerIBeam = 3,
  kPointerHourglass = 11,
  kPointerHand = 99
};

class Control {
 public:
  Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control() = default;

  virtual ControlKind Kind() const = 0;

  const std::string& Name() const { return name_; }
  Form* Owner() const { return form_; }
  Control* Parent() const { return parent_; }  // nullptr: the form's client area

  // Place and size in pixels, relative to the parent's client area.
  int Left() const { return bounds_.left; }
  int Top() const { return bounds_.top; }
  int Width() const { return bounds_.width; }
  int Height() const { return bounds_.height; }
  const Rect& Bounds() const { return bounds_; }
  void Move(int left, int top, int width, int height);
  void Move(int left, int top) { Move(left, top, Width(), Height()); }
  void SetLeft(int left) { Move(left, Top()); }
  void SetTop(int top) { Move(Left(), top); }
  void SetWidth(int width) { Move(Left(), Top(), width, Height()); }
  void SetHeight(int height) { Move(Left(), Top(), Width(), height); }

  // Usable by the user: the control and every container above it are enabled.
  bool Usable() const;
  // Shown on screen: the control and every container above it are visible.
  bool Shown() const;

  // Moves the keyboard focus here (raises GotFocus when it arrives).
  void SetFocus();
  bool HasFocus() const;

  // The user's click: what a click on the control does, if it is usable.
  virtual void Press();

  // Where the children lie, in the control's own pixels (all of it, or inside a border).
  virtual Rect ClientRect() const { return {0, 0, Width(), Height()}; }
  // Whether the kind can hold the keyboard focus at all (labels, frames and
  // pictures cannot); the tab order holds the ones that can, with tabStop on.
  virtual bool TakesFocus() const { return true; }
  // The zoom the control is shown at: its own times its containers'.
  double ShownZoom() const { return parent_ ? zoom * parent_->ShownZoom() : zoom; }

  bool visible = true;
  bool enabled = true;
  std::string caption;  // with & before the access key where the control has one
  std::string toolTip;
  Font font;
  Color backColor = kColorButtonFace;
  Color foreColor = kColorWindowText;
  int mousePointer = kPointerDefault;
  int tabIndex = 0;     // the place in its container's tab order; ties keep declaration order
  bool tabStop = true;  // Tab stops here
  // Shown magnified: the presenter multiplies the control's place and size,
  // and those of everything inside it, by this and by its containers' zoom.
  // The model keeps its design units; the mouse comes back in them.
  double zoom = 1.0;

  // What a screen reader tells of the control. The name defaults to the
  // caption without its access key; a control without a caption needs one.
  // A painted control has no text a reader can see, so the program keeps the
  // description saying what it shows.
  std::string accessibleName;
  std::string accessibleDescription;
  AccessibleRole accessibleRole = AccessibleRole::ByKind;

  std::function<void()> onClick;
  std::function<void()> onGotFocus;
  std::function<void()> onLostFocus;

 protected:
  virtual void Resized() {}

 private:
  friend class Form;
  std::string name_;
  Form* form_ = nullptr;
  Control* parent_ = nullptr;
  Rect bounds_;
};

class CommandButton : public Control {
 public:
  ControlKind Kind() const override { return ControlKind::CommandButton; }
  // Gives the form its modal result (when not 0) before Click runs.
  void Press() override;
  bool isDefault = false;  // Enter presses it
  bool isCancel = false;   // Escape presses it
  int modalResult = 0;     // a MsgResult value, or 0
};

// One option of a group: the option buttons that share a parent.
class OptionButton : public Control {
 public:
  ControlKind Kind() const override { return ControlKind::OptionButton; }
  bool Value() const { return value_; }
  // Selecting clears the other options of the group and raises Click when the
  // option was not selected before; clearing raises nothing.
  void SetValue(bool value);
  void Press() override;  // the user's click selects and always raises Click

 private:
  bool value_ = false;
};

enum CheckValue { kUnchecked = 0, kChecked = 1, kGrayed = 2 };

class CheckBox : public Control {
 public:
  ControlKind Kind() const override { return ControlKind::CheckBox; }
  int Value() const { return value_; }
  void SetValue(int value);  // raises Click when the value changes, also when set by code
  void Press() override;     // the user's click toggles between unchecked and checked

 private:
  int value_ = kUnchecked;
};

class TextBox : public Control {
 public:
  TextBox() { backColor = kColorWindow; }
  ControlKind Kind() const override { return ControlKind::TextBox; }
  const std::string& Text() const { return text_; }
  void SetText(std::string text);  // raises Change when the text changes
  // What the user types; refused while locked, cut to maxLength.
  void Type(std::string text) {
    if (maxLength > 0 && text.size() > static_cast<std::size_t>(maxLength)) text.resize(maxLength);
    if (!locked && Usable()) SetText(std::move(text));
  }

  bool locked = false;
  int maxLength = 0;  // characters the user may type; 0: no limit
  std::function<void()> onChange;

 private:
  std::string text_;
};

// Two arrow buttons that step a number, shown in a bound text box.
class UpDown : public Control {
 public:
  ControlKind Kind() const override { return ControlKind::UpDown; }
  int Value() const { return value_; }
  void SetValue(int value);  // clamped to [min, max]; writes the buddy, raises Change when it changes
  // The user's arrows: one increment from the number the buddy shows.
  void Up() { Step(increment); }
  void Down() { Step(-increment); }

  void Bind(TextBox* buddy);
  TextBox* Buddy() const { return buddy_; }

  int min = 0;
  int max = 10;
  int increment = 1;
  std::function<void()> onChange;

 private:
  void Step(int delta);
  int value_ = 0;
  TextBox* buddy_ = nullptr;
};

enum class Orientation { Horizontal, Vertical };

class ScrollBar : public Control {
 public:
  explicit ScrollBar(Orientation orientation = Orientation::Horizontal) : orientation(orientation) {}
  ControlKind Kind() const override { return ControlKind::ScrollBar; }

  int Value() const { return value_; }
  int Min() const { return min_; }
  int Max() const { return max_; }
  void SetValue(int value);         // clamped into the range; raises Change when it changes
  void SetRange(int min, int max);  // the value is pulled into the new range (raising Change)
  void SetMin(int min) { SetRange(min, max_); }
  void SetMax(int max) { SetRange(min_, max); }

  // The user's actions: arrows and track clicks raise Change; dragging the thumb
  // raises Scroll at every position and Change where it is let go.
  void LineStep(int direction) { SetValue(value_ + direction * smallChange); }
  void PageStep(int direction) { SetValue(value_ + direction * largeChange); }
  void Drag(int value);
  void Release();

  const Orientation orientation;
  int smallChange = 1;
  int largeChange = 1;
  std::function<void()> onChange;
  std::function<void()> onScroll;

 private:
  int Clamp(int value) const;
  int value_ = 0;
  int min_ = 0;
  int max_ = 32767;
  bool dragged_ = false;
};

enum class Alignment { Left, Right, Center };

class Label : public Control {
 public:
  ControlKind Kind() const override { return ControlKind::Label; }
  Alignment alignment = Alignment::Left;
  bool transparent = false;  // no background of its own
  bool wordWrap = false;
  bool border = false;
  bool TakesFocus() const override { return false; }
  std::function<void()> onDblClick;
};

// A captioned box that groups other controls.
class Frame : public Control {
 public:
  ControlKind Kind() const override { return ControlKind::Frame; }
  bool TakesFocus() const override { return false; }
};

// A picture without a drawing surface of its own.
// The drawings of a picture for denser screens: step k (2 or 3) holds k
// pixels a design pixel; null where there is none.
using PictureSteps = std::function<std::shared_ptr<const Bitmap>(int step)>;
// The drawing of `picture` that serves `scale` and the scale it is drawn at.
std::pair<const Bitmap*, double> PictureForScale(const Bitmap& picture, const PictureSteps& steps,
                                                 double scale);

class ImageBox : public Control {
 public:
  ControlKind Kind() const override { return ControlKind::Image; }
  bool TakesFocus() const override { return false; }
  Bitmap picture;
  PictureSteps pictureSteps;
  bool stretch = false;
};

}  // namespace rt
