#include "setup/install/journal.h"

#include "setup/install/setup_state.h"
#include "setup/script/errors.h"

#include "runtime/forbidden.h"

namespace setup {

void StartJournal(rt::Machine& machine, TUndoChanges& list) {
  // The log's own header (its count stays 0) and the records so far.
  TUndoChanges header;
  header.productName = list.productName;
  header.commonPrograms = list.commonPrograms;
  const std::vector<std::uint8_t> start = header.UndoLogBytes();
  std::string bytes(start.begin(), start.end());
  for (const TUndoRecord& record : list.Records()) bytes += UndoRecordBytes(record);
  machine.RemoveJournal(kInstallJournal);
  if (!machine.AppendJournal(kInstallJournal, bytes))
    throw ESetupError(rt::SystemErrorText(machine.GetLastError()));
  list.onRecord = [&machine](const TUndoRecord& record) {
    if (!machine.AppendJournal(kInstallJournal, UndoRecordBytes(record)))
      throw ESetupError(rt::SystemErrorText(machine.GetLastError()));
  };
}

void JournalIntent(rt::Machine& machine, std::uint8_t type, std::initializer_list<std::string_view> strings,
                   std::int32_t data) {
  TUndoChanges one;
  one.AddUndoRecord(type, strings, data);
  if (!machine.AppendJournal(kInstallJournal, UndoRecordBytes(one.Records().back())))
    throw ESetupError(rt::SystemErrorText(machine.GetLastError()));
}

void EndJournal(rt::Machine& machine, TUndoChanges& list) {
  list.onRecord = nullptr;
  machine.RemoveJournal(kInstallJournal);
}

bool RollBackInterruptedInstallation(rt::Machine& machine, rt::MessageBoxService& messages, rt::Dde& dde) {
  const std::optional<std::string> journal = machine.ReadJournal(kInstallJournal);
  if (!journal) return false;
  TUndoChanges list;
  try {
    list =
        ReadUndoJournal(std::span(reinterpret_cast<const std::uint8_t*>(journal->data()), journal->size()));
  } catch (const EUndoLogError&) {
    // Killed before even its header was written: nothing was changed yet.
    machine.RemoveJournal(kInstallJournal);
    return false;
  }
  ShowSetupMessage(messages,
                   "A previous installation of " + list.productName +
                       " was interrupted. Setup will now undo the changes it made.",
                   "", mkInformation, rt::MsgButtons::Ok);
  list.UndoChanges(TUndoMode::Rollback, {machine, messages, dde});
  machine.RemoveJournal(kInstallJournal);
  return true;
}

}  // namespace setup
