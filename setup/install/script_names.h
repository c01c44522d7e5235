#pragma once
// The names an installation will use, checked before anything is made. A
// script's names are expanded first; a folder, file destination, icon target,
// working folder or picture, INI file (a bare name lies in the Windows
// folder) or uninstall-delete entry must then be a full path with a drive
// letter that the machine accepts, so every change lands where the undo list
// can find it again. An icon's name and the program folder, when icons are
// made, must be single names the Programs folder can hold.

#include "setup/install/setup_state.h"
#include "setup/script/script.h"

namespace setup {

// Raises ESetupError naming the first name that cannot be used, and why.
void CheckInstallationNames(const TSetupState& state, const TSetupScript& script);

}  // namespace setup
