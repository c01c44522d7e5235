#pragma once
// One entry per control kind: its name and its software painter. Adding a kind
// is a model, a painter, an entry here and an adapter in the presenter.

#include "runtime/forms/control.h"
#include "runtime/forms/paint_kit.h"

namespace rt {

struct ControlKindInfo {
  ControlKind kind;
  const char* name;
  void (*paint)(Control& control, const Canvas& canvas);
};

// std::logic_error for a kind without an entry.
const ControlKindInfo& KindInfo(ControlKind kind);

}  // namespace rt
