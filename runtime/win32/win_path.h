#pragma once
// Windows path text, one set of rules for Setup and the machine alike:
// normalising a path the way the system does before it touches a disk, names
// compared without regard to case, the parts of a path, and the wildcards of a
// file search. Pure text; mapping onto the host is the machine's business.

#include <string>
#include <string_view>
#include <vector>

#include "runtime/win32/win_error.h"

namespace rt {

// Upper-cases ASCII letters; names compare this way (other bytes as they are).
std::string FoldName(std::string_view name);
bool SameName(std::string_view a, std::string_view b);

// A name as the system keeps it: trailing dots and blanks dropped ("name. "
// is "name", "..." is nothing).
std::string WithoutTrailingDotsAndBlanks(std::string_view name);

// Turns `path` into the form "X:\name\name" (the drive root is "X:\"):
// "/" becomes "\", repeated separators collapse, "." and ".." are resolved and
// never climb above the drive's root, trailing blanks and dots of every name
// are dropped, and the drive letter is upper case. A relative path ("a\b",
// "\a", "C:a") is taken from `current` (a normalised folder). Refused: UNC
// paths, which name no drive of the machine, and anything without a drive
// when there is no current folder (ERROR_BAD_PATHNAME); names with characters
// no name may hold and the names of devices (CON, PRN, AUX, NUL, COM1 to COM9,
// LPT1 to LPT9, with or without an extension) (ERROR_INVALID_NAME; "*" and "?"
// are allowed in the last name when `wildcards` is set); a name longer than
// 255 (ERROR_FILENAME_EXCED_RANGE).
DWORD NormalizeWindowsPath(std::string_view path, std::string_view current, std::string& out,
                           bool wildcards = false);

// The normalised path, or `path` as given when the system refuses it: for a
// lookup that then fails on it and for the text that reports it.
std::string FullPathOrAsGiven(std::string_view path);

// The names of a normalised path after its drive ("C:\a\b" gives a, b).
std::vector<std::string> PathNames(std::string_view normalized);

// Appends "\" to a non-empty text that does not end in one.
std::string WithTrailingBackslash(std::string_view path);
// Removes one trailing "\".
std::string WithoutTrailingBackslash(std::string_view path);
// Removes a trailing "\" unless the text is a drive root such as "C:\".
std::string WithoutBackslashUnlessRoot(std::string_view path);
// The folder part of a path, without trailing backslash unless a drive root
// ("C:\a\b" gives "C:\a", "C:\a" gives "C:\", "C:\" itself).
std::string ExtractFileDir(std::string_view path);
// The name after the last backslash (or colon); "" for a root.
std::string ExtractFileName(std::string_view path);
// `name` in `folder`, with one backslash between them.
std::string JoinPath(std::string_view folder, std::string_view name);

// Matches a file name against a search pattern with "*" (any run) and "?"
// (one character), case ignored. "*.*" matches every name, with or without a
// dot, as it does on the system.
bool WildcardMatch(std::string_view pattern, std::string_view name);

}  // namespace rt
