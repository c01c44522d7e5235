#pragma once
// The programs a script runs once the files are installed.

#include <functional>
#include <vector>

#include "runtime/forms/message_box.h"
#include "runtime/win32/machine.h"
#include "setup/install/setup_state.h"
#include "setup/script/records.h"

namespace setup {

// Starts each program in order and, unless it is marked not to be waited for,
// waits for it while `dispatch` keeps the windows alive. A program that cannot
// be started is reported and the next one runs.
void RunPrograms(rt::Machine& machine, rt::MessageBoxService& messages, const TSetupState& state,
                 const std::vector<TScriptRunRecord>& runs, const std::function<void()>& dispatch);

}  // namespace setup
