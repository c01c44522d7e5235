#include "setup/install/journal.h"

#include <optional>
#include <set>
#include <span>
#include <variant>
#include <vector>

#include "runtime/base/translation.h"
#include "setup/install/setup_state.h"
#include "setup/script/errors.h"

#include "runtime/forbidden.h"

namespace setup {

namespace {

constexpr char kAnotherSetup[] =
    "Another Setup is running on this computer. Please finish it first, then run Setup again.";

std::string MarkerBytes(std::size_t index) {
  return UndoRecordBytes(TJournalUndoingRecord{static_cast<std::uint32_t>(index)});
}

// Undoing a shared file twice would lower its count twice, taking a user
// from another program and perhaps its file.
bool SafeToRepeat(const TUndoRecord& record) {
  const auto* file = std::get_if<TDeleteFileRecord>(&record);
  return !(file && (file->flags & ufSharedFile));
}

// The records of a journal that are still to be undone, oldest first: all of
// them, or those below the one an earlier rollback was undoing when it
// stopped. That one may or may not be undone; it is done again when that is
// harmless, else left (the conservative side: a shared file stays).
TUndoChanges StillToUndo(const TUndoChanges& journal) {
  std::vector<const TUndoRecord*> records;
  std::optional<std::size_t> undoing;
  for (const TUndoRecord& record : journal.Records()) {
    const auto* marker = std::get_if<TJournalUndoingRecord>(&record);
    if (!marker) {
      records.push_back(&record);
      continue;
    }
    const std::size_t index = marker->index;
    if (!undoing || index < *undoing) undoing = index;
  }
  std::size_t end = records.size();
  if (undoing && *undoing < end) end = *undoing + (SafeToRepeat(*records[*undoing]) ? 1 : 0);
  // An intent the change's own record repeats is undone by that record. (Two
  // equal shared-file records are two users, each to be taken off.)
  std::vector<bool> repeated(end, false);
  std::set<std::string> later;
  for (std::size_t i = end; i-- > 0;)
    repeated[i] = !later.insert(UndoRecordBytes(*records[i])).second && SafeToRepeat(*records[i]);
  TUndoChanges rest;
  rest.productName = journal.productName;
  rest.commonPrograms = journal.commonPrograms;
  for (std::size_t i = 0; i < end; ++i)
    rest.AddUndoRecord(repeated[i] ? TUndoRecord(TJournalNothingRecord{}) : *records[i]);
  return rest;
}

std::optional<TUndoChanges> ReadJournalRecords(rt::Machine& machine) {
  const std::optional<std::string> bytes = machine.ReadJournal(kInstallJournal);
  if (!bytes) return std::nullopt;
  try {
    return ReadUndoJournal(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
  } catch (const EUndoLogError&) {
    // Killed before even its header was written: nothing was changed yet.
    return std::nullopt;
  }
}

// Undoes `rest` newest first, marking each record in the journal before it
// is undone. A mark that cannot be written does not stop the rollback. Only
// the mark of a record that must not be undone twice has to be on the disk
// before the record is undone (and it takes the marks before it along);
// undoing any other again does no harm.
void PlayJournal(rt::Machine& machine, TUndoChanges& rest, const TUndoServices& services) {
  std::vector<bool> repeatable;
  for (const TUndoRecord& record : rest.Records()) repeatable.push_back(SafeToRepeat(record));
  rest.UndoChanges(TUndoMode::Rollback, services, [&machine, &repeatable](std::size_t index) {
    machine.AppendJournal(kInstallJournal, MarkerBytes(index), !repeatable[index]);
  });
}

// Why the installation lock was not had, from the machine's last error.
std::string LockRefusal(const rt::Machine& machine) {
  if (machine.GetLastError() == rt::ERROR_SHARING_VIOLATION) return kAnotherSetup;
  return "Setup cannot use the computer in " + machine.Root() + ": " +
         rt::SystemErrorText(machine.GetLastError());
}

}  // namespace

bool LockMachineForSetup(rt::Machine& machine, rt::MessageBoxService& messages) {
  if (machine.LockInstallations()) return true;
  ShowSetupMessage(messages, LockRefusal(machine), "", mkCriticalError, rt::MsgButtons::Ok);
  return false;
}

TMachineLock::TMachineLock(rt::Machine& machine) : machine_(machine) {
  held_ = machine.HoldsInstallationLock();
  locked_ = held_ || machine.LockInstallations();
}

TMachineLock::~TMachineLock() {
  if (locked_ && !held_) machine_.UnlockInstallations();
}

void TInstallJournal::Append(std::string_view bytes, bool sync) {
  if (!machine_.AppendJournal(kInstallJournal, bytes, sync))
    throw ESetupError(rt::SystemErrorText(machine_.GetLastError()));
}

void TInstallJournal::Sync() {
  gathering_ = false;
  if (started_ && !machine_.SyncJournal(kInstallJournal))
    throw ESetupError(rt::SystemErrorText(machine_.GetLastError()));
}

void TInstallJournal::Start(TUndoChanges& list) {
  lock_.emplace(machine_);
  if (!lock_->Locked()) {
    lock_.reset();
    throw ESetupError(LockRefusal(machine_));
  }
  // The log's own header (its count stays 0) and the records so far.
  TUndoChanges header;
  header.productName = list.productName;
  header.commonPrograms = list.commonPrograms;
  const std::vector<std::uint8_t> start = header.UndoLogBytes();
  std::string bytes(start.begin(), start.end());
  for (const TUndoRecord& record : list.Records()) bytes += UndoRecordBytes(record);
  machine_.RemoveJournal(kInstallJournal);
  Append(bytes, true);
  started_ = true;
  gathering_ = false;
  journaled_ = list.Records().size();
  list.onRecord = [this](const TUndoRecord& record) {
    Append(UndoRecordBytes(record), false);
    ++journaled_;
  };
  list.onIntent = [this](const TUndoRecord& record) { Append(UndoRecordBytes(record), !gathering_); };
}

void TInstallJournal::End(TUndoChanges& list) {
  list.onRecord = nullptr;
  list.onIntent = nullptr;
  if (started_) machine_.RemoveJournal(kInstallJournal);
  started_ = false;
  gathering_ = false;
  lock_.reset();
}

void TInstallJournal::RollBack(TUndoChanges& list, const TUndoServices& services) {
  list.onRecord = nullptr;
  list.onIntent = nullptr;
  // Records the journal could not take are the newest: they go first. The
  // rest is played from the journal, which holds the intents too, and marks
  // its progress there.
  TUndoChanges missed, kept;
  std::size_t index = 0;
  for (const TUndoRecord& record : list.Records())
    (index++ < journaled_ ? kept : missed).AddUndoRecord(record);
  list.ClearUndoList();
  missed.UndoChanges(TUndoMode::Rollback, services);
  std::optional<TUndoChanges> journal;
  if (started_) journal = ReadJournalRecords(machine_);
  if (journal) {
    TUndoChanges rest = StillToUndo(*journal);
    PlayJournal(machine_, rest, services);
  } else {
    kept.UndoChanges(TUndoMode::Rollback, services);
  }
  End(list);
}

bool RollBackInterruptedInstallation(rt::Machine& machine, rt::MessageBoxService& messages, rt::Dde& dde) {
  if (!machine.ReadJournal(kInstallJournal)) return false;
  // A Setup that holds the lock is alive and its journal is not ours to play.
  const TMachineLock lock(machine);
  if (!lock.Locked()) return false;
  const std::optional<TUndoChanges> journal = ReadJournalRecords(machine);
  if (!journal) {
    machine.RemoveJournal(kInstallJournal);
    return false;
  }
  ShowSetupMessage(
      messages,
      rt::Tr("A previous installation of %1 was interrupted. Setup will now undo the changes it made.",
             {journal->productName}),
      "", mkInformation, rt::MsgButtons::Ok);
  TUndoChanges rest = StillToUndo(*journal);
  PlayJournal(machine, rest, {machine, messages, dde});
  machine.RemoveJournal(kInstallJournal);
  return true;
}

}  // namespace setup
