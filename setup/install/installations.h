#pragma once
// The installations a machine holds, as its Uninstall entries name them: an
// upgrade finds the one it takes over by them, and the uninstaller the files
// other installations still count on.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/win32/machine.h"
#include "setup/install/undo.h"

namespace setup {

struct TInstallationEntry {
  std::string key;        // below HKEY_LOCAL_MACHINE, kUninstallKey\NAME
  std::string firstFile;  // as its UninstallString names them (normalised Windows paths)
  std::string logFile;
};

// Every Uninstall entry whose UninstallString names a log ("PROGRAM
// [--machine DIR] /U FIRST LOG").
std::vector<TInstallationEntry> InstallationEntries(rt::Machine& machine);

// The entry's log, read as the uninstaller reads one: a whole log that only
// root or `user` could have written; nothing otherwise.
std::optional<TUndoChanges> ReadInstallationLog(rt::Machine& machine, const TInstallationEntry& entry,
                                                unsigned user);

// A path as the machine compares names: normalised, case folded.
std::string FoldedPath(const std::string& windowsPath);

// The files the logs of every installation but the one whose log is
// `exceptLog` remove when they are uninstalled (their shared files aside,
// which their counts keep), folded.
std::set<std::string> FilesOfOtherInstallations(rt::Machine& machine, const std::string& exceptLog,
                                                unsigned user);

}  // namespace setup
