#pragma once
// What a [Files] Source names: one file, a folder (every file below it, its
// subfolders included) or a wildcard pattern (* ? [...] in its last part: the
// files of that folder whose names match; a leading dot is matched only by a
// pattern that starts with one, as in the shell).

#include <filesystem>
#include <string>
#include <vector>

namespace mksetup {

struct SourceMatch {
  std::filesystem::path path;
  std::string relative;  // below the folder, parts separated by '/'; empty for a single file
};

// True when `text` names files by a pattern rather than one file.
bool IsSourcePattern(const std::string& text);

// The files `text` names, relative to `folder`, sorted by their relative
// names (byte order), so a medium never depends on the order of a folder's
// listing. Raises std::runtime_error saying what is wrong: nothing there, a
// pattern matching nothing, a link to a folder, something not a regular file.
std::vector<SourceMatch> ExpandSource(const std::filesystem::path& folder, const std::string& text);

}  // namespace mksetup
