#pragma once
// The installation's journal: the undo list as it grows, on the disk record
// by record in the machine's root, so that an installation killed half-way
// (a crash, a power cut) can still be taken back the next time Setup starts.
// Besides the records it holds intents (what undoes a change, written before
// the change is made) and, once a rollback runs, how far it got, so that a
// rollback cut short goes on where it stopped instead of undoing twice. It
// lives only while an installation runs; nothing the installation shows or
// leaves behind depends on it.
//
// Only one installation runs on a machine at a time: the journal is written
// and played only under the machine's installation lock, so a living Setup's
// journal is never taken for an interrupted one.

#include <cstddef>
#include <optional>
#include <string_view>

#include "runtime/forms/message_box.h"
#include "runtime/win32/dde.h"
#include "runtime/win32/machine.h"
#include "setup/install/undo.h"

namespace setup {

inline constexpr char kInstallJournal[] = "install-journal.log";

// Takes the machine's installation lock for the rest of the run; when
// another Setup holds it, tells the user so and is false.
bool LockMachineForSetup(rt::Machine& machine, rt::MessageBoxService& messages);

// The installation lock for one task (an uninstall, a rollback), unless
// the machine holds it already; given back at the end of the task.
class TMachineLock {
 public:
  explicit TMachineLock(rt::Machine& machine);
  ~TMachineLock();
  TMachineLock(const TMachineLock&) = delete;
  TMachineLock& operator=(const TMachineLock&) = delete;
  bool Locked() const { return locked_; }

 private:
  rt::Machine& machine_;
  bool held_ = false;
  bool locked_ = false;
};

class TInstallJournal {
 public:
  explicit TInstallJournal(rt::Machine& machine) : machine_(machine) {}
  TInstallJournal(const TInstallJournal&) = delete;
  TInstallJournal& operator=(const TInstallJournal&) = delete;

  // Takes the installation lock (unless this machine holds it already),
  // writes the journal of `list` and keeps it up to date from now on:
  // records as they are added, intents as they are said. Raises ESetupError
  // when another Setup holds the lock or the journal cannot be written.
  void Start(TUndoChanges& list);
  // Intents said from Gather on are written but put on the disk only by the
  // next Sync, all at once: the caller makes none of the changes they
  // protect before Sync returns. (Records, which follow their changes and
  // repeat their intents, are put on the disk by the next sync in any case.)
  void Gather() { gathering_ = true; }
  // Ends a Gather; ESetupError when the journal cannot be put on the disk.
  void Sync();
  // The installation was kept: no journal any more.
  void End(TUndoChanges& list);
  // Takes back everything `list` and the journal hold, newest first, and
  // ends the journal; `list` is emptied.
  void RollBack(TUndoChanges& list, const TUndoServices& services);

 private:
  void Append(std::string_view bytes, bool sync);

  rt::Machine& machine_;
  std::optional<TMachineLock> lock_;  // while the journal is written
  bool started_ = false;
  bool gathering_ = false;
  std::size_t journaled_ = 0;  // records of the list that are in the journal
};

// Takes back an installation that was interrupted, after telling the user.
// True when there was one. A journal whose Setup still runs (it holds the
// installation lock) is left alone.
bool RollBackInterruptedInstallation(rt::Machine& machine, rt::MessageBoxService& messages, rt::Dde& dde);

}  // namespace setup
