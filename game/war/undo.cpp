// Taking back a human's placements and moves within its turn.

#include "game/war/war.h"

#include <numeric>

#include "runtime/forbidden.h"

namespace kavlor {

War::Barrier War::BarrierNow() const {
  const ArmyStatistics& a = statistics.armies[currentArmy];
  return {random_.Generated(), random_.Queued(), statistics.board.size(), a.setsTraded, currentArmy};
}

bool War::KeepsUndo() const {
  return undoable_ && !setupOpen && InProgress() && gameState != stSetup &&
         armies[currentArmy].kind == kHuman;
}

bool War::MayUndo() const { return !undo_.empty() && KeepsUndo(); }

void War::Undo() {
  if (!MayUndo()) return;
  UndoPoint point = std::move(undo_.back());
  undo_.pop_back();
  static_cast<WarData&>(*this) = std::move(point.data);
  timer1.SetInterval(point.interval1);
  timer1.SetEnabled(point.timer1);
  timer2.SetInterval(point.interval2);
  timer2.SetEnabled(point.timer2);
  // What was taken back is no part of the war's story; the numbers others
  // drew meanwhile count for the next step.
  if (record_.kept && record_.steps.size() >= point.steps) {
    record_.steps.resize(point.steps);
    record_.generatedMark = point.generatedMark;
  }
  ShowAll();
  view_->ArmyStripChanged();
}

void War::SetUndoable(bool undoable) {
  undoable_ = undoable;
  // Undo given back finds nothing to take back yet: the view need not hear of
  // it, and may be gone (a host ending with its program).
  if (undoable) return;
  undo_.clear();
  view_->UndoChanged();
}

}  // namespace kavlor
