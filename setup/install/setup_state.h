#pragma once
// What Setup knows for the whole run, its message boxes and the small helpers
// every step uses.

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/base/random.h"
#include "runtime/forms/message_box.h"
#include "runtime/win32/machine.h"
#include "setup/script/constants.h"

namespace setup {

struct TSetupState {
  std::string sourceDir;        // {src}: no trailing backslash unless a drive root
  std::string appDir;           // {app}, from the wizard
  std::string windowsDir;       // {win}
  std::string systemDir;        // {sys}, or the Windows folder when it cannot be written
  std::string programFilesDir;  // with one trailing backslash, or empty
  bool isAdmin = false;
  // The icons go to the menus of all users: an administrator's, on a machine
  // whose entries may go into the system's menus (Machine::SystemMenus).
  bool commonPrograms = false;
  bool folderInUse = false;  // uninstallable, or icons to make
  std::string groupName;
  bool noIcons = false;
  bool restartNeeded = false;
  bool restartChosen = false;
  std::string readmeFile;
  bool singleFileMode = false;
  std::string scriptPath;
  std::int32_t scriptOffset = 0;
  std::int32_t dataOffset = 0;
  // The uninstall files' names, once the installation has reserved them.
  std::string uninstallData;
  std::string uninstallLog;

  TSetupFolders Folders() const {
    return {sourceDir, appDir, windowsDir, systemDir, uninstallData, uninstallLog};
  }
};

enum TSetupMessageKind { mkInformation = 0, mkConfirmation = 1, mkError = 2, mkCriticalError = 3 };

// A message box of one of the four kinds; an empty caption takes the kind's.
rt::MsgResult ShowSetupMessage(rt::MessageBoxService& messages, const std::string& text,
                               const std::string& caption, TSetupMessageKind kind, rt::MsgButtons buttons,
                               int defaultButton = 1);

// "Exit Setup?": true when the user means it.
bool ConfirmExitSetup(rt::MessageBoxService& messages);

// A name "is%.6X.tmp" in `folder` that no file has yet, searched from a random
// start; ESetupError when every one of them is taken.
std::string MakeTempFileName(rt::Machine& machine, rt::Random& random, std::string_view folder);

// A message on one line, for a console: each run of line breaks becomes one blank.
std::string OneLine(std::string_view text);

// Trims blanks and quotes a text holding one, unless it is quoted already.
std::string QuoteIfBlank(std::string_view text);

}  // namespace setup
