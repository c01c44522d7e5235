#pragma once
// Checks every setup form must pass, taken from its declarations alone.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "runtime/forms/form.h"

namespace setup::test {

// Every control has a name of its own and lies wholly inside its parent's
// client area (the form's, for a control on the form).
inline void ExpectControlsInsideParents(const rt::Form& form) {
  std::set<std::string> names;
  for (const rt::Control* control : form.Controls()) {
    const std::string where = form.Name() + "." + control->Name();
    EXPECT_FALSE(control->Name().empty()) << form.Name() << ": a control without a name";
    EXPECT_TRUE(names.insert(control->Name()).second) << where << " is declared twice";
    const rt::Control* parent = control->Parent();
    const int width = parent ? parent->ClientRect().width : form.ClientWidth();
    const int height = parent ? parent->ClientRect().height : form.ClientHeight();
    const rt::Rect& r = control->Bounds();
    EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.width >= 0 && r.height >= 0 && r.Right() <= width &&
                r.Bottom() <= height)
        << where << " at " << r.left << "," << r.top << " " << r.width << "x" << r.height
        << " leaves its parent of " << width << "x" << height;
  }
}

// No two visible controls of the same parent overlap.
inline void ExpectVisibleSiblingsApart(const rt::Form& form) {
  const auto& controls = form.Controls();
  for (std::size_t i = 0; i < controls.size(); ++i)
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      const rt::Control& a = *controls[i];
      const rt::Control& b = *controls[j];
      if (!a.visible || !b.visible || a.Parent() != b.Parent()) continue;
      const rt::Rect &p = a.Bounds(), &q = b.Bounds();
      const bool apart =
          p.Right() <= q.left || q.Right() <= p.left || p.Bottom() <= q.top || q.Bottom() <= p.top;
      EXPECT_TRUE(apart) << form.Name() << ": " << a.Name() << " overlaps " << b.Name();
    }
}

}  // namespace setup::test
