#pragma once
// Windows path texts as Setup writes them: backslashes, a drive letter and a
// colon, no case rules of their own.

#include <string>
#include <string_view>

namespace setup {

// Appends "\" to a non-empty text that does not end in one.
std::string WithTrailingBackslash(std::string_view path);
// Removes one trailing "\".
std::string WithoutTrailingBackslash(std::string_view path);
// Removes a trailing "\" unless the text is a drive root such as "C:\".
std::string WithoutBackslashUnlessRoot(std::string_view path);
// The folder part of a path, without trailing backslash unless a drive root.
std::string ExtractFileDir(std::string_view path);
// The name after the last backslash (or colon).
std::string ExtractFileName(std::string_view path);
// A full path with "." and ".." resolved and doubled backslashes collapsed,
// as the system's full-path function makes it. ".." never climbs above the
// drive root. A path without a drive is returned with its dots resolved.
std::string ExpandFullPath(std::string_view path);

}  // namespace setup
