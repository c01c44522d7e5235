/*
 * Keeps the rows of a list control and its selected index, -1 for none, in step while items are
 * added, removed and sorted, and draws single rows. Choosing or clearing a selection goes through
 * SetItemIndex, which raises onChange. When only the selected item's place shifts, the index is
 * adjusted directly and no event is raised.
 */
#include "runtime/forms/lists.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/base/ascii.h"
#include "runtime/forms/paint_kit.h"
#include "runtime/raster/scaled.h"

namespace rt {
namespace {

bool LessCaseBlind(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return AsciiLower(x) < AsciiLower(y); });
}

}  // namespace

const std::string& ItemList::Item(int index) const {
  if (index < 0 || index >= Count())
    throw std::out_of_range(Name() + ": no item " + std::to_string(index) + " of " + std::to_string(Count()));
  return items_[index];
}

int ItemList::AddItem(std::string text) {
  auto at = items_.end();
  // upper_bound puts a new text after those equal to it: "B" added to "a", "b", "c" gets index 2.
  if (sorted_) at = std::upper_bound(items_.begin(), items_.end(), text, LessCaseBlind);
  const int index = static_cast<int>(at - items_.begin());
  items_.insert(at, std::move(text));
  // With item 2 selected, an insertion at 1 makes it 3. No selection, -1, is below every index and
  // stays.
  if (itemIndex_ >= index) ++itemIndex_;
  return index;
}

void ItemList::RemoveItem(int index) {
  Item(index);  // checks the index
  items_.erase(items_.begin() + index);
  if (itemIndex_ == index) {
    SetItemIndex(-1);
  } else if (itemIndex_ > index) {
    --itemIndex_;
  }
}

void ItemList::Clear() {
  items_.clear();
  SetItemIndex(-1);
}

void ItemList::SetSorted(bool sorted) {
  sorted_ = sorted;
  if (!sorted) return;
  // A copy, because the sort moves the strings about.
  const std::string selected = Text();
  const bool hadSelection = itemIndex_ >= 0;
  std::stable_sort(items_.begin(), items_.end(), LessCaseBlind);
  // The selection follows its item (the first of equal texts).
  if (hadSelection) itemIndex_ = FindItem(selected);
}

// Matches case exactly, although sorting ignores it.
int ItemList::FindItem(std::string_view text) const {
  const auto it = std::find(items_.begin(), items_.end(), text);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void ItemList::SetItemIndex(int index) {
  if (index < -1 || index >= Count())
    throw std::out_of_range(Name() + ": no item " + std::to_string(index) + " of " + std::to_string(Count()));
  if (index == itemIndex_) return;
  itemIndex_ = index;
  if (onChange) onChange();
}

void ItemList::Pick(int index) {
  if (!Usable()) return;
  SetItemIndex(index);
  // Raised even when the picked row was already selected, unlike onChange, which comes first.
  if (onClick) onClick();
}

// Owner-drawn rows are 1 to 255 pixels high, as a list box allows.
int ItemList::RowHeight() const { return ownerDraw ? std::clamp(itemHeight, 1, 255) : TextHeight(font) + 2; }

Bitmap ItemList::DrawItem(int index, int width, bool selected, double scale) const {
  scale = ItemScale(scale);
  Bitmap row(DeviceLength(width, scale), DeviceLength(RowHeight(), scale), selected ? kSelection : backColor);
  // The handler that knows the scale takes precedence when both are set.
  if (ownerDraw && onDrawItemAtScale) {
    onDrawItemAtScale(index, row, selected, scale);
  } else if (ownerDraw && onDrawItem) {
    onDrawItem(index, row, selected);
  } else {
    // The 1 pixel above the text matches the 2 that RowHeight adds to the text height.
    DrawTextAtScale(row, scale, 2, 1, font, items_[index], selected ? kSelectionText : foreColor);
  }
  return row;
}

// The inner max keeps the upper bound at 0 for an empty list, where Count() - 1 would be -1.
void ListBox::SetTopIndex(int index) { topIndex_ = std::clamp(index, 0, std::max(0, Count() - 1)); }

// Only whole rows count: height 100 with 15-pixel rows gives 96 / 15 = 6. A very low box still
// reports 1.
int ListBox::VisibleRows() const { return std::max(1, (Height() - 4) / RowHeight()); }

}  // namespace rt
