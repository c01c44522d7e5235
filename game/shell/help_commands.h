#pragma once
// The Help menu's Contents and Index: the help file beside the program.

#include <string>

#include "runtime/win32/help_service.h"

namespace kavlor {

std::string HelpFilePath(const std::string& programDir);  // programDir/Kavlor.hlp

// The help viewer reports a missing or damaged file itself.
void ShowHelpContents(rt::HelpService& help, const std::string& programDir);
void ShowHelpIndex(rt::HelpService& help, const std::string& programDir);

}  // namespace kavlor
