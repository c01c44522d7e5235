#pragma once
// The program folder and its icons: a folder of shortcuts under the shell's
// Programs folder, or a Program Manager group on systems without that shell.

#include <functional>
#include <string>
#include <vector>

#include "runtime/win32/dde.h"
#include "runtime/win32/machine.h"
#include "setup/install/setup_state.h"
#include "setup/install/undo.h"
#include "setup/script/records.h"

namespace setup {

// The shell's Programs folder, all users' for `common` when it has one;
// empty on systems without the newer shell.
std::string GetProgramsFolder(rt::Machine& machine, bool common, bool withBackslash);

struct TIconTarget {
  rt::Machine& machine;
  rt::Dde& dde;
  const TSetupState& state;
  TUndoChanges& undo;
  std::function<void(int units)> advance;  // the progress bar, 1000 an icon
};

// Makes the program folder `state.groupName` and an icon for each record.
// Failures raise ESetupError; what was made is in the undo list by then.
void CreateProgramFolderAndIcons(const TIconTarget& target, const std::vector<TScriptIconRecord>& icons);

// The program folders there are, for the wizard's list; raises on failure.
std::vector<std::string> ListProgramFolders(rt::Machine& machine, rt::Dde& dde, bool isAdmin);

// Program Manager's AddItem command for an icon whose fields are expanded.
std::string ProgmanAddItemCommand(const TScriptIconRecord& icon);

}  // namespace setup
