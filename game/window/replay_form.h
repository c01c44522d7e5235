#pragma once
// File, Replay War...: a saved war played again on the main window's map,
// turn by turn or step by step, from its record. The small window beside the
// map plays and pauses, steps, goes on by a turn, plays faster or slower, and
// its slider goes to any turn; "Play from here" takes the war up as a new war
// in progress at that moment. The statistics window follows the replay. The
// war on the map before the replay comes back when it closes; the replayed
// file is never written.

#include <functional>
#include <memory>
#include <string>

#include "game/war/commands.h"
#include "game/war/replay.h"
#include "runtime/forms/form.h"

namespace kavlor {

class ZarvoForm1;

class frmReplay : public rt::Form {
 public:
  explicit frmReplay(rt::Environment& env);
  rt::CommandButton cmdPlay, cmdStep, cmdTurn, cmdSlower, cmdFaster, cmdPlayHere, cmdClose;
  rt::ScrollBar hsbTurn{rt::Orientation::Horizontal};
  rt::Label lblTurn;
  rt::Timer tmrPlay;
};

class ReplayWindow {
 public:
  explicit ReplayWindow(ZarvoForm1& form) : form_(form) {}
  ~ReplayWindow();
  // Replays the war in `bytes` (read from `name`); throws WarFileError, and
  // changes nothing, when it cannot be replayed.
  void Open(std::string_view bytes, const std::string& name);
  // A war over the network, from the record its host revealed at the end,
  // showing only what `army` could see.
  void OpenRevealed(std::string_view record, Int16 army);
  bool Replaying() const { return replay_ != nullptr; }
  WarReplay* Current() const { return replay_.get(); }
  frmReplay* Controls() const { return controls_.get(); }
  void Close();
  // Shows the replay as it stands, after it was moved from outside.
  void Refresh() { Show(); }

  std::function<std::shared_ptr<void>(rt::Form&)> present;

 private:
  void Open(std::unique_ptr<WarReplay> replay, Int16 shownTo);
  void Show();
  void PlayOrPause();
  void Tick();
  void Seek();
  void PlayFromHere();

  ZarvoForm1& form_;
  std::unique_ptr<WarReplay> replay_;
  std::unique_ptr<frmReplay> controls_;
  std::shared_ptr<void> window_;
  std::string kept_;                 // the war on the map before the replay
  std::unique_ptr<WarData> before_;  // what was there when no war of its own was
  WarStatistics beforeStatistics_;
  Commands* commandsBefore_ = nullptr;
  bool setupBefore_ = false;
  int interval_ = 200;
  int stepsATick_ = 1;
  bool seeking_ = false;
};

}  // namespace kavlor
