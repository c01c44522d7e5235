#pragma once
// The installation folder and the program-folder names, checked by one set
// of rules wherever they come from: the wizard's pages, the options of
// kavlor-setup --silent, a medium's defaults and its icon names.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/win32/machine.h"

namespace setup {

// Blanks trimmed from both ends, as the wizard writes its boxes back.
std::string TrimBlanks(std::string_view text);

// Why `folder` cannot be the installation folder, in the wizard's words, or
// nothing when it can: a UNC path; not a full path with a drive letter and a
// name (a path that comes back to the drive's root is none either); one of
// / : * ? " < > | , after the drive; a drive that does not exist; a name the
// machine refuses (a device name, a control character). When the folder
// passes, `freeToCaller` gets the drive's free bytes and `madeFolder` the
// folder as the system makes it ("C:\Games\Kavlor." is "C:\Games\Kavlor"):
// the one the files go into, and so the one Setup shows and records.
std::optional<std::string> InstallFolderFault(rt::Machine& machine, std::string_view folder,
                                              std::uint64_t* freeToCaller = nullptr,
                                              std::string* madeFolder = nullptr);

// What is wrong with one name in the program folder: the group itself, or an
// icon in it.
enum class TNameFault {
  None,
  Empty,
  Characters,  // one of \ / : * ? " < > | ,
  NotAName,    // the machine would refuse it or make another name of it: "..", "CON", "name."
};
TNameFault FolderNameFault(std::string_view name);

// Why `name` cannot be the program folder, in the wizard's words, or nothing.
std::optional<std::string> GroupNameFault(std::string_view name);

}  // namespace setup
