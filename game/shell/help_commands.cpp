/*
 * Both commands hand the help service the same path, which LocalizedFile finds anew at each call,
 * and differ only in the help command they pass.
 */
#include "game/shell/help_commands.h"

#include "game/shell/localized_file.h"

#include "runtime/forbidden.h"

namespace kavlor {

std::string HelpFilePath(const std::string& programDir) {
  return LocalizedFile(programDir, "Kavlor", ".hlp");
}

void ShowHelpContents(rt::HelpService& help, const std::string& programDir) {
  help.ShowHelp(HelpFilePath(programDir), rt::HELP_CONTENTS);
}

void ShowHelpIndex(rt::HelpService& help, const std::string& programDir) {
  help.ShowHelp(HelpFilePath(programDir), rt::HELP_FINDER);
}

}  // namespace kavlor
