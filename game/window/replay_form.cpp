// The replay window and what it shows on the main window's map.

#include "game/window/replay_form.h"

#include "game/computer/computer.h"
#include "game/war/war_file_check.h"
#include "game/window/zarvo_form.h"

#include "runtime/base/translation.h"
#include "runtime/forbidden.h"

namespace kavlor {

namespace {

// Both limits are met exactly from the starting interval of 200: halving gives 100, 50, 25, and
// doubling gives 400, 800, 1600. The steps a tick go by fours in the same way: 1, 4, 16, 64, 256.
constexpr int kSlowest = 1600, kFastest = 25, kMostStepsATick = 256;

// While the replay is on the map, clicks there change nothing.
class NoCommands : public Commands {
 public:
  void Give(const Command&) override {}
};
NoCommands kNoCommands;

}  // namespace

frmReplay::frmReplay(rt::Environment& env) : rt::Form(env) {
  DeclareForm("frmReplay", "Replay War", 414, 96);
  Declare(cmdPlay, "cmdPlay", nullptr, {8, 8, 70, 26}, "&Play");
  Declare(cmdStep, "cmdStep", nullptr, {84, 8, 70, 26}, "&Step");
  Declare(cmdTurn, "cmdTurn", nullptr, {160, 8, 70, 26}, "&Turn");
  Declare(cmdSlower, "cmdSlower", nullptr, {236, 8, 70, 26}, "S&lower");
  Declare(cmdFaster, "cmdFaster", nullptr, {312, 8, 70, 26}, "&Faster");
  Declare(hsbTurn, "hsbTurn", nullptr, {8, 42, 398, 17});
  Declare(lblTurn, "lblTurn", nullptr, {8, 68, 200, 20});
  Declare(cmdPlayHere, "cmdPlayHere", nullptr, {212, 64, 116, 26}, "Play from &here");
  Declare(cmdClose, "cmdClose", nullptr, {334, 64, 72, 26}, "&Close");
  cmdClose.isCancel = true;
  DeclareTimer(tmrPlay, "tmrPlay", 200, false);
}

// The main window is going too: nothing of it is shown again.
ReplayWindow::~ReplayWindow() {
  // The handler would call Close, which puts the earlier war back through form_.
  if (controls_) controls_->onUnload = nullptr;
}

void ReplayWindow::Open(std::string_view bytes, const std::string& name) {
  Open(std::make_unique<WarReplay>(form_.war.State().world, bytes, name, &TheComputerPlayers()), 0);
}

void ReplayWindow::OpenRevealed(std::string_view record, Int16 army) {
  WarRecord revealed;
  try {
    // Decoding comes before anything on the main window is touched, so a damaged record leaves the
    // war there as it was. The error becomes a WarFileError, the one kind the callers of Open have
    // to expect.
    revealed = DecodeRecord(record);
  } catch (const DamagedWar&) {
    throw WarFileError(WarFileError::Kind::Damaged,
                       "The host's record is damaged: the war cannot be replayed.");
  }
  auto replay = std::make_unique<WarReplay>(form_.war.State().world, std::move(revealed),
                                            rt::Tr("The host's record"), &TheComputerPlayers(), true);
  // The view must be narrowed before Open, which shows the first position at once.
  replay->ShowOnlyTo(army);
  Open(std::move(replay), army);
}

void ReplayWindow::Open(std::unique_ptr<WarReplay> replay, Int16 shownTo) {
  // A replay still running is closed first, which puts its earlier war back. What is kept below is
  // then that war and not a replayed position.
  if (controls_ && !controls_->Closed()) Close();
  replay_ = std::move(replay);
  // A war followed from elsewhere holds hidden cards: it is kept as it stands.
  kept_ = HasWarToSave(form_.war) && !form_.warFromElsewhere ? SaveWar(form_.war) : std::string();
  // Close falls back on this state when kept_ is empty, as with no war to save or one followed
  // from elsewhere.
  before_ = std::make_unique<WarData>(form_.war.State());
  beforeStatistics_ = form_.war.Statistics();
  setupBefore_ = form_.Setup.visible;
  commandsBefore_ = form_.commands;
  form_.war.Timer1().SetEnabled(false);
  form_.war.Timer2().SetEnabled(false);
  form_.commands = &kNoCommands;
  // The presenter was given the old form by reference, so what it returned goes before that form
  // is replaced.
  window_.reset();
  controls_ = std::make_unique<frmReplay>(form_.Env());
  frmReplay& c = *controls_;
  if (present) window_ = present(c);
  c.cmdPlay.onClick = [this] { PlayOrPause(); };
  c.cmdStep.onClick = [this] {
    replay_->Step();
    Show();
  };
  c.cmdTurn.onClick = [this] {
    replay_->StepTurn();
    Show();
  };
  c.cmdSlower.onClick = [this] {
    frmReplay& t = *controls_;
    // Slower takes back Faster's gains in reverse order: at interval 25 with 16 steps, the clicks
    // give 4 steps, then 1, and only then interval 50.
    if (stepsATick_ > 1) {
      stepsATick_ /= 4;
    } else if (interval_ < kSlowest) {
      interval_ *= 2;
    }
    t.tmrPlay.SetInterval(interval_);
  };
  c.cmdFaster.onClick = [this] {
    // The interval shrinks first; only at 25 does each tick take more steps. From 200 that is
    // three clicks to reach 25 and four more to reach 256 steps.
    if (interval_ > kFastest) {
      interval_ /= 2;
    } else if (stepsATick_ < kMostStepsATick) {
      stepsATick_ *= 4;
    }
    controls_->tmrPlay.SetInterval(interval_);
  };
  c.hsbTurn.SetRange(0, replay_->Turns());
  // A tenth of the war, but at least one turn: 57 turns give 5, while 7 turns would give 0 and are
  // raised to 1.
  c.hsbTurn.largeChange = std::max(1, replay_->Turns() / 10);
  c.hsbTurn.onChange = [this] { Seek(); };
  c.hsbTurn.onScroll = [this] { Seek(); };
  c.cmdPlayHere.onClick = [this] { PlayFromHere(); };
  // A player's replay of a war over the network is for looking only.
  c.cmdPlayHere.enabled = shownTo == 0;
  c.cmdClose.onClick = [this] { Close(); };
  // Close empties replay_ before it closes this form, so the unload it causes itself does not
  // start a second Close.
  c.onUnload = [this] {
    if (replay_) Close();
  };
  c.tmrPlay.SetInterval(interval_);
  c.tmrPlay.onTimer = [this] { Tick(); };
  c.Show();
  Show();
}

void ReplayWindow::Show() {
  const War& shown = replay_->Shown();
  form_.war.TakeUp(shown.State(), shown.Statistics());
  // The setup panel gives way to the map; the statistics window follows.
  form_.ShowTakenUpWar();
  frmReplay& c = *controls_;
  // Setting the slider can raise its change event; the flag keeps that from running Seek, and so
  // Show again, from inside Show.
  seeking_ = true;
  c.hsbTurn.SetValue(replay_->Turn());
  seeking_ = false;
  c.lblTurn.caption = rt::Tr(replay_->AtEnd() ? "Turn %1 of %2 (the end)" : "Turn %1 of %2",
                             {std::to_string(replay_->Turn()), std::to_string(replay_->Turns())});
  // The timer stops before the caption is chosen, so that the button reads Play again at the end.
  if (replay_->AtEnd()) c.tmrPlay.SetEnabled(false);
  c.cmdPlay.caption = c.tmrPlay.Enabled() ? "Pa&use" : "&Play";
  c.cmdStep.enabled = c.cmdTurn.enabled = !replay_->AtEnd();
}

void ReplayWindow::PlayOrPause() {
  frmReplay& c = *controls_;
  c.tmrPlay.SetEnabled(!c.tmrPlay.Enabled() && !replay_->AtEnd());
  Show();
}

void ReplayWindow::Tick() {
  // The loop ends early once Step returns false. The map is shown once a tick, however many steps
  // were taken.
  for (int i = 0; i < stepsATick_ && replay_->Step(); ++i) {
  }
  Show();
}

void ReplayWindow::Seek() {
  if (seeking_) return;
  replay_->SeekTurn(controls_->hsbTurn.Value());
  Show();
}

void ReplayWindow::PlayFromHere() {
  // Both values are taken before Close, which drops replay_ and clears kept_.
  const std::string here = replay_->SaveHere();
  const bool warBefore = !kept_.empty();
  Close();
  form_.PlayFrom(here, warBefore);
}

void ReplayWindow::Close() {
  if (!replay_) return;
  // Emptied first: Replaying is false from here on, and a nested call returns at the top.
  replay_.reset();
  form_.commands = commandsBefore_;
  if (!kept_.empty()) {
    OpenWar(form_.war, kept_);
    form_.ShowTakenUpWar();
  } else {
    // No war of its own before: the game is as it was, its setup panel open.
    form_.war.TakeUp(*before_, beforeStatistics_);
    if (setupBefore_) {
      form_.war.ShowAll();
      form_.OpenSetupPanel();
    } else {
      form_.ShowTakenUpWar();
    }
  }
  before_.reset();
  kept_.clear();
  // The window is closed, not destroyed: its own button may be what closes it.
  if (controls_ && !controls_->Closed()) controls_->Close();
}

}  // namespace kavlor
