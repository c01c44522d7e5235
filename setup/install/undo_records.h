#pragma once
// The undo list's records, one struct per kind, and their form in the
// uninstall log and the journal: two links (zero), the record's number
// (data), its type, the length of its strings, then the strings, each with a
// zero byte behind it. One field layout per kind (undo_records.cpp) is
// walked both to write a record and to read it back, so the two cannot
// disagree on which string is which.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "runtime/win32/registry.h"

namespace setup {

enum class TUndoType : std::uint8_t {
  utRemoveFolder = 0,
  utDeleteFile = 1,
  utProgmanItem = 2,
  utIniKey = 3,
  utIniSection = 4,
  utRegKeyTree = 5,
  utRegKeyIfEmpty = 6,
  utRegValue = 7,
  utShellNotify = 8,
  // Only in an installation's journal, never in an uninstall log.
  utSharedCountWas = 0x80,
  utJournalUndoing = 0x81,
  utJournalNothing = 0x82,
};
using enum TUndoType;

// Data bit of a folder record.
inline constexpr std::int32_t rfNotifyShell = 1;

// Data bits of a file record.
inline constexpr std::int32_t ufExistedBefore = 1;
inline constexpr std::int32_t ufUninstallOnly = 2;  // deleted when uninstalling, not on rollback
inline constexpr std::int32_t ufSharedFile = 4;
inline constexpr std::int32_t ufRegisteredServer = 8;
inline constexpr std::int32_t ufNotifyShell = 16;

// The strings of one record together are cut to this many bytes.
inline constexpr std::size_t kMaxUndoLength = 64985;

// A kind whose data means nothing keeps it as `undoData` (0 in every record
// Setup writes), so that a log reads back to its own bytes and its rules see
// what a changed log holds.

struct TRemoveFolderRecord {
  static constexpr TUndoType kType = utRemoveFolder;
  std::string folder;
  std::int32_t flags = 0;  // rfNotifyShell
  bool operator==(const TRemoveFolderRecord&) const = default;
};

struct TDeleteFileRecord {
  static constexpr TUndoType kType = utDeleteFile;
  std::string file;
  // The new contents' name while they wait for a restart; a record said
  // before the file is made holds no second string at all.
  std::optional<std::string> temporary = std::nullopt;
  std::int32_t flags = 0;  // the uf bits
  bool operator==(const TDeleteFileRecord&) const = default;
};

struct TProgmanItemRecord {
  static constexpr TUndoType kType = utProgmanItem;
  std::string group;
  std::string item{};  // empty: the group itself, when it is left empty
  std::int32_t undoData = 0;
  bool operator==(const TProgmanItemRecord&) const = default;
};

struct TIniKeyRecord {
  static constexpr TUndoType kType = utIniKey;
  std::string file;  // empty: WIN.INI
  std::string section;
  std::string key;
  std::int32_t undoData = 0;
  bool operator==(const TIniKeyRecord&) const = default;
};

struct TIniSectionRecord {
  static constexpr TUndoType kType = utIniSection;
  std::string file;  // empty: WIN.INI
  std::string section;
  std::int32_t undoData = 0;
  bool operator==(const TIniSectionRecord&) const = default;
};

struct TRegKeyTreeRecord {
  static constexpr TUndoType kType = utRegKeyTree;
  rt::HKey root{};
  std::string key;
  bool operator==(const TRegKeyTreeRecord&) const = default;
};

struct TRegKeyIfEmptyRecord {
  static constexpr TUndoType kType = utRegKeyIfEmpty;
  rt::HKey root{};
  std::string key;
  bool operator==(const TRegKeyIfEmptyRecord&) const = default;
};

struct TRegValueRecord {
  static constexpr TUndoType kType = utRegValue;
  rt::HKey root{};
  std::string key;
  std::string valueName;
  bool operator==(const TRegValueRecord&) const = default;
};

struct TShellNotifyRecord {
  static constexpr TUndoType kType = utShellNotify;
  std::string folder;
  std::int32_t event = 0;  // the shell event
  bool operator==(const TShellNotifyRecord&) const = default;
};

// The shared count of a file before and after the installation raised it.
// Undone only by a rollback, and only while the count still is `after`, so
// playing it twice does no harm.
struct TSharedCountWasRecord {
  static constexpr TUndoType kType = utSharedCountWas;
  std::string file;
  std::string before;  // decimal; empty when the file had no count
  std::string after;   // decimal
  std::int32_t undoData = 0;
  bool operator==(const TSharedCountWasRecord&) const = default;
};

// Written by a rollback just before it undoes a record, so that a rollback
// cut short knows where to go on.
struct TJournalUndoingRecord {
  static constexpr TUndoType kType = utJournalUndoing;
  std::uint32_t index = 0;  // the record's position in the journal, from 0, oldest first
  bool operator==(const TJournalUndoingRecord&) const = default;
};

// Stands in a play list for a journal's record that is not to be played again.
struct TJournalNothingRecord {
  static constexpr TUndoType kType = utJournalNothing;
  std::int32_t undoData = 0;
  bool operator==(const TJournalNothingRecord&) const = default;
};

// A record as the log holds it, whatever its kind. Read from a log, a record
// stays so when no kind fits it (a type Setup never writes, or strings other
// than its kind's): nothing plays it, the log's rules refuse it, and it
// writes back to its own bytes.
struct TRawUndoRecord {
  TUndoType type{};
  std::int32_t data = 0;
  std::string strings;  // each with a zero byte behind it
  bool operator==(const TRawUndoRecord&) const = default;
};

using TUndoRecord =
    std::variant<TRemoveFolderRecord, TDeleteFileRecord, TProgmanItemRecord, TIniKeyRecord, TIniSectionRecord,
                 TRegKeyTreeRecord, TRegKeyIfEmptyRecord, TRegValueRecord, TShellNotifyRecord,
                 TSharedCountWasRecord, TJournalUndoingRecord, TJournalNothingRecord, TRawUndoRecord>;

TUndoType UndoType(const TUndoRecord& record);
// The record's data and strings as the log holds them.
TRawUndoRecord RawUndoRecord(const TUndoRecord& record);
// The kind that fits `raw` exactly, else `raw` itself.
TUndoRecord TypedUndoRecord(const TRawUndoRecord& raw);

inline constexpr std::size_t kUndoRecordHeaderSize = 15;
// Where the record header holds its fields.
inline constexpr std::size_t kUndoRecordDataAt = 8;
inline constexpr std::size_t kUndoRecordTypeAt = 12;
inline constexpr std::size_t kUndoRecordLengthAt = 13;

// One record as the log holds it.
std::string UndoRecordBytes(const TUndoRecord& record);

}  // namespace setup
