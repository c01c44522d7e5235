/*
 * Turns the pages of a page book. The book stores only the current index: the pages are gathered
 * anew from the owner form's children, in declaration order, which gives each page its index.
 */
#include "runtime/forms/containers.h"

#include <stdexcept>
#include <string>

#include "runtime/forms/form.h"

namespace rt {

std::vector<NotebookPage*> Notebook::Pages() const {
  std::vector<NotebookPage*> pages;
  if (!Owner()) return pages;
  for (Control* child : Owner()->ChildrenOf(this))
    if (child->Kind() == ControlKind::NotebookPage) pages.push_back(static_cast<NotebookPage*>(child));
  return pages;
}

void Notebook::SetPageIndex(int index) {
  const int count = static_cast<int>(Pages().size());
  if (index < 0 || index >= count)
    throw std::out_of_range(Name() + ": no page " + std::to_string(index) + " of " + std::to_string(count));
  const bool changed = index != pageIndex_;
  pageIndex_ = index;
  // Runs even when the index stays the same, and before onChange, so the handler finds the new
  // page already visible.
  Layout();
  if (changed && onChange) onChange();
}

void Notebook::Layout() {
  const std::vector<NotebookPage*> pages = Pages();
  for (std::size_t i = 0; i < pages.size(); ++i) {
    pages[i]->Move(0, 0, Width(), Height());
    pages[i]->visible = static_cast<int>(i) == pageIndex_;
  }
}

}  // namespace rt
