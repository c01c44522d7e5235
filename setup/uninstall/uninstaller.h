#pragma once
// The uninstaller: reads the uninstall log an installation left, refuses one
// it cannot trust (log_rules.h), asks, plays it back in uninstall mode and
// then removes the log, its own first file, and the installation folder and
// the folders made to hold it when they are empty. The program is a thin
// shell around this, so tests drive it on a machine of their own.

#include <iosfwd>
#include <optional>
#include <string>

#include "runtime/forms/message_box.h"
#include "runtime/win32/machine.h"

namespace setup {

struct TUninstallRequest {
  std::string firstFile;  // "...\UNINST0.000", as in UninstallString (host paths too)
  std::string logFile;    // "...\UNINST1.000"
  bool silent = false;    // no questions: remove it all, keep shared files, print what happened
  // Whose files may steer the uninstaller besides root's: the real user
  // running it, unless a test says otherwise.
  std::optional<unsigned> invokingUser = std::nullopt;
};

// Exit statuses of kavlor-uninstall.
inline constexpr int kUninstallDone = 0;        // everything was removed
inline constexpr int kUninstallIncomplete = 1;  // something could not be removed
inline constexpr int kUninstallRefused = 2;     // no usable log: nothing was touched
inline constexpr int kUninstallCancelled = 3;   // the user said No

// `messages` asks and reports (not used when silent); `report` gets one line
// per element removed or left, when silent.
int RunUninstall(rt::Machine& machine, const TUninstallRequest& request, rt::MessageBoxService& messages,
                 std::ostream& report);

}  // namespace setup
