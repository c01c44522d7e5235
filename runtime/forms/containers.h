#pragma once
// Controls that hold others or only frame them: a page book, its pages, a
// panel, a bevel. A group box is the captioned Frame.

#include <functional>
#include <vector>

#include "runtime/forms/control.h"

namespace rt {

using GroupBox = Frame;

// One page of a page book, filling the book; only the book's current page is shown.
class NotebookPage : public Control {
 public:
  ControlKind Kind() const override { return ControlKind::NotebookPage; }
  bool TakesFocus() const override { return false; }
};

// A book of pages without tabs: the program turns the pages. Its pages are the
// NotebookPage controls declared with the book as their parent.
class Notebook : public Control {
 public:
  ControlKind Kind() const override { return ControlKind::Notebook; }
  bool TakesFocus() const override { return false; }
  std::vector<NotebookPage*> Pages() const;
  int PageIndex() const { return pageIndex_; }
  // Shows page `index` (std::out_of_range outside the pages) and hides the
  // others; raises Change when the page changes.
  void SetPageIndex(int index);
  // Sizes every page to the book and shows only the current one; the book
  // does it whenever it turns or is resized, and the first time it is drawn.
  void Layout();
  std::function<void()> onChange;

 protected:
  void Resized() override { Layout(); }

 private:
  int pageIndex_ = 0;
};

enum class BevelStyle { Lowered, Raised, None };
enum class BevelShape { Box, Frame, TopLine, BottomLine, LeftLine, RightLine, Spacer };

// A raised or lowered box, frame or line.
class Bevel : public Control {
 public:
  ControlKind Kind() const override { return ControlKind::Bevel; }
  bool TakesFocus() const override { return false; }
  BevelShape shape = BevelShape::Box;
  BevelStyle style = BevelStyle::Lowered;
};

// A container with a raised (or lowered) edge and a centred caption.
class Panel : public Control {
 public:
  ControlKind Kind() const override { return ControlKind::Panel; }
  bool TakesFocus() const override { return false; }
  BevelStyle outer = BevelStyle::Raised;
  BevelStyle inner = BevelStyle::None;
};

}  // namespace rt
