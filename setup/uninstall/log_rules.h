#pragma once
// What an uninstall log may make the uninstaller do. The uninstaller removes
// files, folders, keys and profile entries on the word of a file, so it plays
// only a log that an installation on this machine could have written. Every
// rule that decides this is in log_rules.cpp.

#include <optional>
#include <string>

#include "runtime/win32/machine.h"
#include "setup/install/undo.h"

namespace setup {

// Why `log`, read from `logPath`, may not be played on `machine` with
// `firstPath` as the uninstaller's first file, as the end of a sentence
// ("it belongs to no installation on this machine"); nothing when it may.
// Both paths are normalised Windows paths of the machine.
std::optional<std::string> RefuseLog(rt::Machine& machine, const std::string& logPath,
                                     const std::string& firstPath, const TUndoChanges& log);

// The record of the log's own uninstall entry (a key tree right below
// kUninstallKey of HKEY_LOCAL_MACHINE); null when it has none.
const TUndoRecord* UninstallEntryRecord(const TUndoChanges& log);

}  // namespace setup
