#pragma once
// The undo list: every change an installation makes, newest last. After a
// failure or a cancel it is played back at once (rollback); after a finished
// installation it is saved as the uninstall log, which the uninstaller reads
// back and plays later (uninstall).

#include <cstdint>
#include <functional>
#include <list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/forms/message_box.h"
#include "runtime/win32/dde.h"
#include "runtime/win32/machine.h"
#include "setup/install/undo_records.h"
#include "setup/script/errors.h"

namespace setup {

enum class TUndoMode { Rollback = 0, Uninstall = 1 };

inline constexpr std::size_t kUndoLogHeaderSize = 78;
inline constexpr std::size_t kMaxUndoLogRecords = 65535;  // the log's count is 16 bits
inline constexpr char kUndoLogSignature[8] = {'u', 'v', 'q', '1', '0', '0', 'a', 0x1A};

// A damaged or foreign uninstall log; the text says what is wrong with it.
class EUndoLogError : public ESetupError {
 public:
  using ESetupError::ESetupError;
};

// What playing the list back works on.
struct TUndoServices {
  rt::Machine& machine;
  rt::MessageBoxService& messages;
  rt::Dde& dde;  // Program Manager, for groups and items
  // Shared files that go without a question once no installation uses them
  // (the uninstaller's own program: no user can want it kept then).
  std::function<bool(const std::string& file)> removeUnasked = nullptr;
  // Files another installation still counts on, which an uninstall leaves.
  std::function<bool(const std::string& file)> keptForOthers = nullptr;
};

class TUndoChanges {
 public:
  std::string productName;      // the log header's product name
  bool commonPrograms = false;  // the program folder was made for all users

  void AddUndoRecord(TUndoRecord record);
  // Called with every record as it is added (the installation's journal).
  std::function<void(const TUndoRecord&)> onRecord;
  // What would undo a change about to be made, said before it is made: only
  // `onIntent` (the journal) gets it, the list stays as the changes made it.
  // The record must do no harm when the change never happened.
  void AddIntent(const TUndoRecord& record);
  std::function<void(const TUndoRecord&)> onIntent;
  const std::list<TUndoRecord>& Records() const { return records_; }
  bool Empty() const { return records_.empty(); }

  // The log file's bytes: header, then the records oldest first. Throws
  // ESetupError when the list has more records than the log can count.
  std::vector<std::uint8_t> UndoLogBytes() const;
  // Writes the log through the machine; ESetupError with the system's text
  // when it cannot be written.
  void SaveUndoLog(rt::Machine& machine, std::string_view path) const;
  void ClearUndoList();

  // Plays the list back newest first, emptying it. False when any step failed;
  // failures other than plain removals are shown in an "Uninstall" box.
  // `beforeEach` hears the position (from 0, oldest first) of every record
  // just before it is played.
  bool UndoChanges(TUndoMode mode, const TUndoServices& services,
                   const std::function<void(std::size_t index)>& beforeEach = {});

 private:
  std::list<TUndoRecord> records_;
};

// The uninstall log read back: signature, count and every record checked,
// the two link fields ignored. Throws EUndoLogError; nothing is touched.
TUndoChanges ReadUndoLog(std::span<const std::uint8_t> bytes);
// The same for a log still being written (its count not filled in): every
// whole record up to the end; a record cut short by a crash is left out.
TUndoChanges ReadUndoJournal(std::span<const std::uint8_t> bytes);

}  // namespace setup
