#pragma once
// One entry per control kind: its name, its software painter and what a
// headless console prints of it. Adding a kind is a model, a painter, an entry
// here and an adapter in the presenter.

#include <nlohmann/json_fwd.hpp>
#include <span>

#include "runtime/forms/control.h"
#include "runtime/forms/paint_kit.h"

namespace rt {

// How a console names what a control holds. Programs print one or the other
// and their scripts and tests read those keys, so both stay.
enum class ConsoleNaming {
  // Only the controls holding something a user sets, most of it under "value"
  // (a check box's 0, 1 or 2, a list's index); FormConsole's own state.
  Values,
  // Every control, each value under a name of its own ("checked" true or
  // false, "text", "selected", "position", "page").
  Named,
};

// One field of a control's console entry, under its key in each naming
// (nullptr: that naming leaves it out).
struct ConsoleField {
  const char* valuesKey;
  const char* namedKey;
  nlohmann::json (*read)(const Control& control);
};

struct ControlKindInfo {
  ControlKind kind;
  const char* name;
  void (*paint)(Control& control, const Canvas& canvas);
  std::span<const ConsoleField> console;  // besides "enabled" and "visible", which every entry has
};

// std::logic_error for a kind without an entry.
const ControlKindInfo& KindInfo(ControlKind kind);

}  // namespace rt
