#pragma once
// The undo list: every change an installation makes, newest last. After a
// failure or a cancel it is played back at once (rollback); after a finished
// installation it is saved as the uninstall log, which the uninstaller reads
// back and plays later (uninstall).

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/forms/message_box.h"
#include "runtime/win32/dde.h"
#include "runtime/win32/machine.h"
#include "setup/script/errors.h"

namespace setup {

enum class TUndoMode { Rollback = 0, Uninstall = 1 };

// Record types; the strings each holds are in the comments.
inline constexpr std::uint8_t utRemoveFolder = 0;   // folder; data bit 0: tell the shell
inline constexpr std::uint8_t utDeleteFile = 1;     // file, temporary name; data: the uf bits
inline constexpr std::uint8_t utProgmanItem = 2;    // group, item (empty: the group itself)
inline constexpr std::uint8_t utIniKey = 3;         // INI file (empty: WIN.INI), section, key
inline constexpr std::uint8_t utIniSection = 4;     // INI file, section
inline constexpr std::uint8_t utRegKeyTree = 5;     // key path; data: the root
inline constexpr std::uint8_t utRegKeyIfEmpty = 6;  // key path; data: the root
inline constexpr std::uint8_t utRegValue = 7;       // key path, value name; data: the root
inline constexpr std::uint8_t utShellNotify = 8;    // folder; data: the shell event
// Only in an installation's journal, never in an uninstall log: the shared
// count of a file before and after the installation raised it (decimal; an
// empty "before" when it had none). Undone only by a rollback, and only
// while the count still is "after", so playing it twice does no harm.
inline constexpr std::uint8_t utSharedCountWas = 0x80;  // file, count before, count after

// Data bits of a file record.
inline constexpr std::int32_t ufExistedBefore = 1;
inline constexpr std::int32_t ufUninstallOnly = 2;  // deleted when uninstalling, not on rollback
inline constexpr std::int32_t ufSharedFile = 4;
inline constexpr std::int32_t ufRegisteredServer = 8;
inline constexpr std::int32_t ufNotifyShell = 16;

inline constexpr std::size_t kMaxUndoLength = 64985;
inline constexpr std::size_t kUndoRecordHeaderSize = 15;
inline constexpr std::size_t kUndoLogHeaderSize = 78;
inline constexpr std::size_t kMaxUndoLogRecords = 65535;  // the log's count is 16 bits
inline constexpr char kUndoLogSignature[8] = {'u', 'v', 'q', '1', '0', '0', 'a', 0x1A};

struct TUndoRecord {
  std::int32_t undoData = 0;
  std::uint8_t undoType = 0;
  std::string data;                             // the strings, each with a zero byte behind it
  std::string String(std::size_t index) const;  // empty when the record has fewer
};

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
};

class TUndoChanges {
 public:
  std::string productName;      // the log header's product name
  bool commonPrograms = false;  // the program folder was made for all users

  void AddUndoRecord(std::uint8_t type, std::initializer_list<std::string_view> strings, std::int32_t data);
  void AddRecord(TUndoRecord record);
  // Called with every record as it is added (the installation's journal).
  std::function<void(const TUndoRecord&)> onRecord;
  // What would undo a change about to be made, said before it is made: only
  // `onIntent` (the journal) gets it, the list stays as the changes made it.
  // The record must do no harm when the change never happened.
  void AddIntent(std::uint8_t type, std::initializer_list<std::string_view> strings, std::int32_t data);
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

// One record as the log holds it: the two links (zero), data, type, length, strings.
std::string UndoRecordBytes(const TUndoRecord& record);

// The uninstall log read back: signature, count and every record checked,
// the two link fields ignored. Throws EUndoLogError; nothing is touched.
TUndoChanges ReadUndoLog(std::span<const std::uint8_t> bytes);
// The same for a log still being written (its count not filled in): every
// whole record up to the end; a record cut short by a crash is left out.
TUndoChanges ReadUndoJournal(std::span<const std::uint8_t> bytes);

}  // namespace setup
