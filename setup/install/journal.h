#pragma once
// The installation's journal: the undo list as it grows, on the disk record
// by record in the machine's root, so that an installation killed half-way
// (a crash, a power cut) can still be taken back the next time Setup starts.
// It lives only while an installation runs; nothing the installation shows or
// leaves behind depends on it.

#include "runtime/forms/message_box.h"
#include "runtime/win32/dde.h"
#include "runtime/win32/machine.h"
#include "setup/install/undo.h"

namespace setup {

inline constexpr char kInstallJournal[] = "install-journal.log";

// Begins the journal of `list` and keeps it up to date from now on; raises
// ESetupError when it cannot be written.
void StartJournal(rt::Machine& machine, TUndoChanges& list);
// What is about to be changed, written down before the change is made: the
// record that would undo it, which a rollback after a kill then plays too.
// Only the journal gets it; the undo list is as the installation makes it.
void JournalIntent(rt::Machine& machine, std::uint8_t type, std::initializer_list<std::string_view> strings,
                   std::int32_t data);

// The installation finished or was taken back: no journal any more.
void EndJournal(rt::Machine& machine, TUndoChanges& list);

// Takes back an installation that was interrupted, after telling the user.
// True when there was one.
bool RollBackInterruptedInstallation(rt::Machine& machine, rt::MessageBoxService& messages, rt::Dde& dde);

}  // namespace setup
