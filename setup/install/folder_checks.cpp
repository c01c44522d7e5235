/*
 * Checks an installation folder or a program-folder name and answers with the fault instead of
 * throwing. Tests on the text come first and the system's own path rules last, because a name can
 * look proper and still be refused or changed by the system. GroupNameFault only puts the answer
 * of FolderNameFault into words.
 */
#include "setup/install/folder_checks.h"

#include <cctype>

#include "runtime/win32/win_path.h"

#include "runtime/forbidden.h"

namespace setup {

namespace {

// The backslash is missing here because it separates folders in a path; FolderNameFault, which
// checks a single name, tests for it separately.
constexpr std::string_view kBadCharacters = "/:*?\"<>|,";

}  // namespace

std::string TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  // For two blanks, C:\APP and one more blank, first is 2 and the last character is at 7, so 6
  // characters are kept. Tabs are not trimmed.
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::optional<std::string> InstallFolderFault(rt::Machine& machine, std::string_view folder,
                                              std::uint64_t* freeToCaller, std::string* madeFolder) {
  if (folder.find("\\\\") != std::string_view::npos)
    return "Setup cannot install to a UNC pathname. If you are trying to install to a network, you will need "
           "to "
           "map a network drive.";
  const std::string fullPath = "You must enter a full path with drive letter; for example:\r\nC:\\APP";
  // The length test comes first because it makes reading positions 1 and 2 valid. It also refuses
  // a bare "C:\", which has exactly three characters.
  if (folder.size() <= 3 || folder[1] != ':' || folder[2] != '\\') return fullPath;
  // The search starts after "C:\", since the drive's own colon is in the list.
  if (folder.find_first_of(kBadCharacters, 3) != std::string_view::npos)
    return "The directory name cannot include any of the following characters after the colon:\r\n\r\n/ : * "
           "? "
           "\" < > | ,";
  const char drive = static_cast<char>(std::toupper(static_cast<unsigned char>(folder[0])));
  std::uint64_t available = 0, total = 0, freeBytes = 0;
  if (drive < 'A' || drive > 'Z' ||
      !machine.GetDiskFreeSpaceEx(std::string(1, drive) + ":\\", &available, &total, &freeBytes))
    return "The drive you selected does not exist. Please select another.";
  // "C:\Games\.." is the root again, which the rule above refuses as typed.
  std::string normalized;
  if (const rt::DWORD error = rt::NormalizeWindowsPath(folder, "", normalized))
    return rt::SystemErrorText(error);
  if (normalized.size() <= 3) return fullPath;
  // Both results are written only once every test has passed, so on a fault the caller's variables
  // keep their values.
  if (freeToCaller) *freeToCaller = available;
  if (madeFolder) *madeFolder = normalized;
  return std::nullopt;
}

TNameFault FolderNameFault(std::string_view name) {
  if (name.empty()) return TNameFault::Empty;
  if (name.find('\\') != std::string_view::npos ||
      name.find_first_of(kBadCharacters) != std::string_view::npos)
    return TNameFault::Characters;
  // The name must come back from the machine's rules as it went in: ".."
  // would climb out of the Programs folder, "CON" is a device.
  std::string normalized;
  if (rt::NormalizeWindowsPath("C:\\" + std::string(name), "", normalized) != rt::ERROR_SUCCESS ||
      rt::ExtractFileName(normalized) != name)
    return TNameFault::NotAName;
  return TNameFault::None;
}

std::optional<std::string> GroupNameFault(std::string_view name) {
  switch (FolderNameFault(name)) {
    case TNameFault::None:
      return std::nullopt;
    case TNameFault::Empty:
      return "You must enter a group name.";
    case TNameFault::Characters:
      return "The group name cannot include any of the following characters:\r\n\r\n\\ / : * ? \" < > | ,";
    case TNameFault::NotAName:
      break;
  }
  return rt::SystemErrorText(rt::ERROR_INVALID_NAME);
}

}  // namespace setup
