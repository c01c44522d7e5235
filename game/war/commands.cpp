// The table of commands, and the war's player door that walks it.

#include "game/war/commands.h"

#include <algorithm>

#include "runtime/forbidden.h"

namespace kavlor {

namespace {

// Drops the high bits without a check; the rows that use it have ranges that fit 16 bits.
Int16 Narrow(std::int32_t value) { return static_cast<Int16>(value); }

}  // namespace

// The rows give the war's own members, so the table is the war's friend.
const std::array<CommandRow, 9>& CommandTable() {
  using Buttons = ScreenState::Buttons;
  using K = CommandKind;
  // The lambdas capture nothing, so they convert to plain function pointers and the whole table
  // can be a compile-time constant. Exchange and CancelCards share one button flag, so they are
  // usable together.
  static constexpr std::array<CommandRow, 9> kCommands = {{
      {K::ClickMap, "click", "Map1", "country", 0, kCountries, nullptr, "", nullptr, false,
       [](War& w, std::int32_t c) { w.ClickMap(Narrow(c)); }},
      {K::DoubleClickMap, "dblclick", "Map1", "country", 0, kCountries, nullptr, "", nullptr, false,
       [](War& w, std::int32_t c) { w.DoubleClickMap(Narrow(c)); }},
      {K::Attack, "attack", "cmdAttack", "", 0, 0, nullptr, "", &Buttons::attack, false,
       [](War& w, std::int32_t) { w.DoAttack(); }},
      {K::Move, "move", "cmdMove", "", 0, 0, nullptr, "", &Buttons::move, false,
       [](War& w, std::int32_t) { w.DoMove(); }},
      {K::Pass, "pass", "cmdEnd", "", 0, 0, nullptr, "", &Buttons::pass, false,
       [](War& w, std::int32_t) { w.DoPass(); }},
      {K::PickRate, "rate", "pctTransfer", "rate", 1, kRateAll,
       [](std::int64_t r) { return IsTransferRate(r); }, "\"rate\" must be 1, 2, 5, 10, 20, 50 or 9999 (ALL)",
       nullptr, false, [](War& w, std::int32_t r) { w.PickRate(Narrow(r)); }},
      {K::ClickCards, "cards", "pctCards", "x", -32768, 32767, nullptr, "", nullptr, false,
       [](War& w, std::int32_t x) { w.ClickCards(x); }},
      {K::Exchange, "exchange", "cmdExchange", "", 0, 0, nullptr, "", &Buttons::exchange, true,
       [](War& w, std::int32_t) { w.DoExchange(); }},
      {K::CancelCards, "cancelcards", "cmdCardCncl", "", 0, 0, nullptr, "", &Buttons::exchange, true,
       [](War& w, std::int32_t) { w.DoCancelCards(); }},
  }};
  // In the order of the kinds, so that a kind is its own index.
  static_assert([] {
    // Rows in the wrong order stop the build. So does an array made longer without its row, since
    // the empty row has kind 0. A kind added to the enum alone is not noticed here, so it needs
    // its row and a larger array size as well.
    for (std::size_t i = 0; i < kCommands.size(); ++i)
      if (static_cast<std::size_t>(kCommands[i].kind) != i) return false;
    return true;
  }());
  return kCommands;
}

// No bounds check: `kind` must be one of the enum's values, as CancelCards, 8, is already the last
// index.
const CommandRow& RowOf(CommandKind kind) { return CommandTable()[static_cast<std::size_t>(kind)]; }

// The match is exact, including case. The pointer leads into a static table, so it stays valid and
// the caller frees nothing.
const CommandRow* FindCommand(std::string_view name) {
  const auto& table = CommandTable();
  const auto found =
      std::find_if(table.begin(), table.end(), [&](const CommandRow& s) { return s.name == name; });
  return found == table.end() ? nullptr : &*found;
}

bool War::Allows(const Command& command) const {
  const CommandRow& row = RowOf(command.kind);
  // `row.button` is a pointer to member that picks one flag out of this war's buttons. The
  // argument is not looked at.
  return row.button == nullptr || buttons.*row.button;
}

// A command whose button is not usable is dropped silently. An undo point is considered only for
// an outermost command, when depth_ is 0, so one given inside another step adds none of its own.
void War::Give(const Command& command) {
  if (!Allows(command)) return;
  const bool keeps = depth_ == 0 && KeepsUndo();
  UndoPoint point;
  Barrier before;
  if (keeps) {
    // Taken before the command runs, since the checks below compare this copy with the war
    // afterwards.
    point = {State(),           timer1.Enabled(),     timer2.Enabled(),     timer1.Interval(),
             timer2.Interval(), record_.steps.size(), record_.generatedMark};
    before = BarrierNow();
  }
  {
    // The inner braces end `step` before the undo checks, so these see the war after its
    // destructor has run.
    const Happening step(*this, StepOf(command.kind), command.argument);
    RowOf(command.kind).give(*this, command.argument);
  }
  if (!keeps) return;
  // A changed barrier or a finished war discards the whole undo list, not just this point.
  // Otherwise a point is kept only if units, owners or units to place changed: choosing a defender
  // alone adds none, while drawing units into the force does.
  if (BarrierNow() != before || Over()) {
    undo_.clear();
  } else if (point.data.units != units || point.data.owner != owner ||
             point.data.unitsToPlace != unitsToPlace) {
    undo_.push_back(std::move(point));
  }
  view_->UndoChanged();
}

}  // namespace kavlor
