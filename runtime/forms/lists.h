#pragma once
// Controls that offer a list of items to pick one from: a list box and a
// drop-down list. Owner-drawn lists paint each row through a callback.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/forms/control.h"

namespace rt {

// The items and the selection a list box and a combo box share.
class ItemList : public Control {
 public:
  ItemList() { backColor = kColorWindow; }

  int Count() const { return static_cast<int>(items_.size()); }
  const std::vector<std::string>& Items() const { return items_; }
  const std::string& Item(int index) const;  // std::out_of_range outside [0, Count())
  // Adds an item: at the end, or in order when the list is sorted (case-blind,
  // after equal ones). Returns where it went; the selection stays on its item.
  int AddItem(std::string text);
  void RemoveItem(int index);
  void Clear();
  // Sorting an unsorted list sorts what it holds now.
  bool Sorted() const { return sorted_; }
  void SetSorted(bool sorted);
  int FindItem(std::string_view text) const;  // exact text, -1 when absent

  // -1: nothing selected. Raises Change when the selection moves; an index
  // outside [-1, Count()) is refused with std::out_of_range.
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  std::string Text() const { return itemIndex_ < 0 ? std::string() : items_[itemIndex_]; }
  // The user's pick of a row: selects it and raises Click, if usable.
  void Pick(int index);

  bool ownerDraw = false;
  int itemHeight = 16;  // rows of an owner-drawn list, 1 to 255 pixels
  // Paints row `index` onto `row` (already filled with the row's background,
  // the selection colour when `selected`).
  std::function<void(int index, Bitmap& row, bool selected)> onDrawItem;
  // Instead of onDrawItem: paints a row of `scale` device pixels a design
  // pixel, for a denser screen (1 at the design's).
  std::function<void(int index, Bitmap& row, bool selected, double scale)> onDrawItemAtScale;
  std::function<void()> onChange;

  // A row's picture as the painters and presenters show an owner-drawn row,
  // `width` design pixels wide, at `scale` when the list draws at any scale.
  Bitmap DrawItem(int index, int width, bool selected, double scale = 1) const;
  // The scale DrawItem draws at when asked for `scale`: an owner-drawn list
  // with onDrawItem alone draws at the design's.
  double ItemScale(double scale) const { return ownerDraw && !onDrawItemAtScale && onDrawItem ? 1 : scale; }
  int RowHeight() const;  // itemHeight when owner-drawn, else the font's line height + 2

 private:
  std::vector<std::string> items_;
  bool sorted_ = false;
  int itemIndex_ = -1;
};

class ListBox : public ItemList {
 public:
  ControlKind Kind() const override { return ControlKind::ListBox; }
  // The first row shown; kept in range by the painter and presenter.
  int TopIndex() const { return topIndex_; }
  void SetTopIndex(int index);
  int VisibleRows() const;  // whole rows inside the border
  std::function<void()> onDblClick;

 private:
  int topIndex_ = 0;
};

// A drop-down list: the selected item shown closed, the list opened by its button.
class ComboBox : public ItemList {
 public:
  ControlKind Kind() const override { return ControlKind::ComboBox; }
  bool droppedDown = false;  // the list is open
};

}  // namespace rt
