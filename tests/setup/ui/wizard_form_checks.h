#pragma once
// Checks every form of Setup passes: each control has a name no other
// control of the form has, and lies inside its parent.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "runtime/forms/form.h"

inline void ExpectControlsInsideParents(const rt::Form& form) {
  std::set<std::string> names;
  for (const rt::Control* control : form.Controls()) {
    EXPECT_TRUE(names.insert(control->Name()).second) << form.Name() << ": " << control->Name() << " twice";
    const rt::Control* parent = control->Parent();
    const rt::Rect area =
        parent ? parent->ClientRect() : rt::Rect{0, 0, form.ClientWidth(), form.ClientHeight()};
    const rt::Rect& r = control->Bounds();
    EXPECT_TRUE(r.left >= area.left && r.top >= area.top && r.left + r.width <= area.left + area.width &&
                r.top + r.height <= area.top + area.height)
        << form.Name() << ": " << control->Name() << " at " << r.left << "," << r.top << " " << r.width << "x"
        << r.height << " lies outside " << (parent ? parent->Name() : "the client area");
  }
}
