#pragma once
// Reading the desktop's application entries (freedesktop .desktop files): where
// an entry lies, its Exec line, and how that line becomes a program's arguments.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// The folders that hold application entries, most important first:
// $XDG_DATA_HOME/applications, then each of $XDG_DATA_DIRS, with the usual
// defaults when they are not set.
std::vector<std::string> ApplicationDirs();

// The file of the entry `id` ("firefox.desktop"; "kde-foo.desktop" may also lie
// at kde/foo.desktop) in the first folder that has it. Ids with a folder part
// are refused.
std::optional<std::string> FindDesktopEntry(std::string_view id, const std::vector<std::string>& dirs);

// The Exec key of the [Desktop Entry] group, with the file's escapes (\s, \n,
// \t, \r, \\) undone; nothing when the file cannot be read or has none.
std::optional<std::string> DesktopEntryExec(const std::string& path);
std::optional<std::string> DesktopEntryExecFromText(std::string_view text);

// The arguments of an Exec line: split at blanks outside double quotes, with
// the quoting undone. `parameter` becomes one argument wherever a field code
// %u, %U, %f or %F stands, or is added last when there is none; other field
// codes are dropped and %% is a percent sign, inside quotes too. Nothing when
// the line is malformed (an open quote, a lone backslash) or names no program.
std::optional<std::vector<std::string>> ExecArguments(std::string_view exec, const std::string& parameter);

}  // namespace rt
